#pragma once

#include <map>

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The panel that slides in from the left with one shelf of thumbnails, a page at a time. It is a member of
/// the scene, which owns its nodes, holds the tap locks and plays the tap sounds.
///
/// Thumbnails and buttons travel with their menus, each always towards one of two fixed places, so neither a
/// hurried tap nor an item's own animation can leave anything stranded on the way.
class SubPanel {
public:
    /// Places are those of the closed panel, this far left of the open one.
    static constexpr Vec2 kTravel{300, 0};
    static constexpr int kPageDownTag = 3000;
    static constexpr int kPageUpTag = 4000;

    struct Setup {
        Vec2 panel;
        Vec2 closeButton;
        Vec2 pageDown;
        Vec2 pageUp;
        int pageButtonZ = 0;
        std::string inSound;
        std::string outSound;
        /// Whether page 1 slides in on the panel; if not, it appears as after a page turn.
        bool carriesFirstPage;
        MenuItem::Callback onClose;
        MenuItem::Callback onPageButton;
    };

    struct Shelf {
        /// A thumbnail's file is this with its number from 1, which is also its tag, and ".png".
        std::string picture;
        std::vector<std::vector<Vec2>> pages;
        float scale = 1;
        /// Whether a new page grows while the old one still shrinks.
        bool overlapsPages = false;
    };

    SubPanel() = default;
    SubPanel(const SubPanel&) = delete;

    void build(SceneLayer& scene, Setup setup);
    /// `onPick` hears only the thumbnails of the open page.
    void addShelf(int id, const Shelf& shelf, const MenuItem::Callback& onPick);

    bool isOpen() const { return isSubPanelOpen; }
    /// Whether it is open, or closed only a moment ago.
    bool isOnScreen() const { return Sub_Panel->position().x > 0; }

    /// On page 1 of that shelf.
    void open(int shelf);
    /// The same, but first lets the panel slide out.
    void reopen(int shelf);
    /// Presses the close button and slides out; false, with nothing done, if it is closed already.
    bool close();
    /// Presses that page button and turns the page; false, with nothing done, if it is dimmed or closing.
    bool turnPage(MenuItem& pageButton);
    /// Out of the way for good.
    void park();

    Handle<MenuItem> thumbnail(int shelf, int number) const {
        return shelves_.at(shelf).thumbnails[number - 1];
    }
    /// In the scene's space.
    static Vec2 placeOf(const MenuItem& thumbnail) {
        return thumbnail.parent()->position() + thumbnail.position();
    }
    /// Ends every press and wiggle on the open shelf.
    void calmThumbnails();
    /// The endless rocking that marks a chosen thumbnail.
    static Action wiggle();
    /// Everything that a photo must not show.
    std::vector<Handle<Node>> nodes() const;

private:
    class Page;
    struct BuiltShelf {
        std::vector<Handle<Page>> pages;
        std::vector<Handle<MenuItem>> thumbnails;
        float scale;
        bool overlapsPages;
    };

    void select(int shelf);
    void slideFrame(bool in);
    void SubPanel_In();
    void SubPanel_Out();
    void Sub_UpDown1();
    void Sub_UpDown();
    void dimPageButtons();

    SceneLayer* scene_ = nullptr;
    Setup setup_{};
    std::map<int, BuiltShelf> shelves_;
    bool isSubPanelOpen = false;
    int Shown_Category = 0;
    int Current_Page = 1;
    Handle<Page> shownPage_;

    Handle<Sprite> Sub_Panel;
    Handle<Menu> Sub_Panel_Close_Menu;
    Handle<MenuItem> Sub_Panel_Close_Item;
    Handle<Menu> Page_Menu;
    Handle<MenuItem> Page_Down_Item;
    Handle<MenuItem> Page_Up_Item;
};

}  // namespace game
