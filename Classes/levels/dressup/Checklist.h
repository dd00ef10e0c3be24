#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The sheet that slides in over a level and ticks off, one after another, the tasks that are done. It is a
/// member of the scene, which owns its nodes and decides when it opens.
class Checklist {
public:
    enum class CloseButton {
        SlidesIn,  ///< with the sheet, and takes one tap for each opening
        PopsUp,    ///< once the sheet has arrived
    };

    struct Setup {
        /// The scene's lock: set on opening, and cleared when the sheet has left.
        bool* isOpen;
        int z;
        std::string sheet;
        std::string tick;
        std::vector<Vec2> ticks;
        /// Takes an index into `ticks`.
        std::function<bool(int)> isDone;
        CloseButton closeButton;
        /// Of the sheet and its close button, for a scene that is not squeezed as a whole.
        Scale sheetScale = 1;
        Scale tickScale = 1;
        /// With 0 it is gone at once.
        float slideOutSeconds = 0;
        /// Whether a second coat of the dimmer, over the first, keeps taps from all that lies below it.
        bool swallowsTaps = false;
        /// Played as the sheet leaves, besides the panel's own sound.
        std::string closingSound = {};
    };

    Checklist() = default;
    Checklist(const Checklist&) = delete;

    void build(SceneLayer& scene, Setup setup);
    void CheckedList_Open();
    /// What the Back key does: presses the close button, without the tap sound.
    void dismiss();

private:
    void bringCloseButton();
    void CheckList_RightEffect();
    void Checklist_Close(MenuItem& sender);
    void CheckedList_Close();
    void Reset_Checklist() { *setup_.isOpen = false; }

    SceneLayer* scene_ = nullptr;
    Setup setup_{};
    bool isClosing_ = false;

    Handle<Layer> Checklist_Layer;
    Handle<Sprite> Checklist_Dim, Checklist_Sheet;
    Handle<MenuItem> Checklist_Close_Item;
    std::vector<Handle<Sprite>> Tick;
};

}  // namespace game
