#pragma once

#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/Capture.h"

namespace game {

/// The white frame that spins in with a picture of the level, to be saved to the gallery or thrown away. It
/// is a member of the scene, which owns its nodes and chooses what the picture shows.
class PhotoFrame {
public:
    enum class Button {
        Menu,    ///< acts when the finger lifts
        Sprite,  ///< acts when the scene hands a touch to `touchBegan`
    };

    struct Style {
        const char* dimmer;
        int z;
        Scale frameScale;
        Scale pictureScale;
        Button save;
    };
    // The frame is not squeezed again on a layer that is squeezed as a whole.
    static constexpr Style kSqueezed{"PopUp_Bg.png", 100, 0.65f, {0.9f, 0.93f}, Button::Sprite};
    static constexpr Style kUnsqueezed{
        "checklist_black-back.png", 1000, {0.65f, 0.52f}, {0.88f, 0.91f}, Button::Menu};

    PhotoFrame() = default;
    PhotoFrame(const PhotoFrame&) = delete;

    /// `isOpen` is the scene's lock, set from the camera tap until the frame is saved or closed.
    void build(SceneLayer& scene, const Style& style, bool& isOpen, std::function<Photo()> takePhoto);

    /// A tap on the camera button: clicks, presses it, marks it for 1.5 s and then shows the photo.
    void pressCamera(Node& camera, Scale restingScale = 1);
    void show_Photo();
    /// A touch in the scene's own space, for a save button that is a plain sprite.
    void touchBegan(Vec2 point);
    /// Closes the frame at once and silently, as the Back key does, and gives up a photo still to be taken.
    void Close_Action();

private:
    Handle<Sprite> addButton(Button kind, const std::string& file, Vec2 corner, void (PhotoFrame::*tapped)());
    void frame(const Ptr<Texture>& picture);
    void Frame_Saved();
    void Frame_Closed();
    void Save_Action();
    void holdFrameAt(Scale scale);

    SceneLayer* scene_ = nullptr;
    Style style_{};
    bool* isOpen_ = nullptr;
    std::function<Photo()> takePhoto_;
    /// Each photo is saved or closed once: a save that followed a close would store an empty picture.
    bool awaitsChoice_ = false;

    Handle<Sprite> Photo_Dim;
    Handle<Sprite> Photo_Frame;
    Handle<Sprite> Photo_Picture;
    Handle<Sprite> Photo_Save_Button;
    Handle<Sprite> Photo_Close_Item;
};

}  // namespace game
