/*
 * Moves the panel sprite, the two button menus and the pages between a closed and an open place.
 * Opening a shelf selects its page 1 and slides the frame in; turning a page shrinks the old page,
 * puts it back at the closed place and grows the new one at the open place. shownPage_ is the page
 * to be put away next, while Shown_Category and Current_Page say which one replaces it, so these
 * two must be set before a page is shown. build has to come before addShelf, which uses the scene
 * and the setup stored there.
 */
#include "Classes/levels/dressup/SubPanel.h"

#include <cmath>

namespace game {
namespace {

constexpr Vec2 kClosed{0, 0};
constexpr float kTurnSeconds = 0.2f;

// Ends a slide still under way before starting the next. The target is a fixed place and not an
// offset, so an interrupted slide does no harm to where the node ends up.
void slide(Node& node, Vec2 to) {
    node.stopActions();
    node.run(elasticOut(moveTo(to, 0.5f)));
}

}  // namespace

/// The thumbnails of one page. Their growing and shrinking is an action of the page, so that it is
/// independent of the actions that a scene runs and stops on them.
class SubPanel::Page : public Menu {
public:
    class Grow : public CopyableStep<Grow> {
    public:
        Grow(float scale, float seconds) : CopyableStep(seconds), to_(scale) {}

    private:
        // Reads the scale when the step begins and not when it is made, so a page caught at 0.4
        // shrinks from 0.4 without a jump.
        void start(Node& page) override { from_ = static_cast<Page&>(page).thumbnailScale_; }
        void update(Node& page, float progress) override {
            static_cast<Page&>(page).scaleThumbnails(std::lerp(from_, to_, progress));
        }

        float from_ = 0;
        float to_;
    };

    void scaleThumbnails(float scale) {
        // Kept apart from the thumbnails' own scales, which a press may be changing, so that Grow
        // and calm know the size the page is meant to have.
        thumbnailScale_ = scale;
        for (const Ptr<Node>& thumbnail : children()) thumbnail->setScale(scale);
    }

    void calm() {
        for (const Ptr<Node>& thumbnail : children()) {
            thumbnail->stopActions();
            // A wiggle stopped halfway leaves its thumbnail tilted.
            thumbnail->setRotation(0);
        }
        scaleThumbnails(thumbnailScale_);
    }

private:
    float thumbnailScale_ = 1;
};

void SubPanel::build(SceneLayer& scene, Setup setup) {
    scene_ = &scene;
    setup_ = std::move(setup);

    Sub_Panel = createSprite(scene, "Dressup_Panel.png", setup_.panel);
    Sub_Panel_Close_Menu = scene.add(Menu::create());
    Sub_Panel_Close_Item =
        Sub_Panel_Close_Menu->add(MenuItem::create("Dressup_SubPanel_Close.png", setup_.onClose),
                                  {.at = setup_.closeButton, .tag = 30});
    Page_Menu = scene.add(Menu::create(), {.z = setup_.pageButtonZ});
    Page_Down_Item = Page_Menu->add(MenuItem::create("Dressup_Prev_Button.png", setup_.onPageButton),
                                    {.at = setup_.pageDown, .tag = kPageDownTag});
    Page_Up_Item = Page_Menu->add(MenuItem::create("Dressup_Next_Button.png", setup_.onPageButton),
                                  {.at = setup_.pageUp, .tag = kPageUpTag});
}

void SubPanel::addShelf(int id, const Shelf& shelf, const MenuItem::Callback& onPick) {
    const auto pick = [this, onPick](MenuItem& sender) {
        // shownPage_ is emptied as the panel starts to close and replaced as a page turn starts,
        // so thumbnails that are still sliding or shrinking away are deaf already.
        if (shownPage_ && sender.parent() == &*shownPage_) onPick(sender);
    };
    BuiltShelf& built = shelves_[id] = {{}, {}, shelf.scale, shelf.overlapsPages};
    for (const std::vector<Vec2>& places : shelf.pages) {
        const Handle<Page> page = built.pages.emplace_back(scene_->add(std::make_shared<Page>()));
        for (const Vec2 place : places) {
            // Numbers run on across the pages: after a first page of 6, the second starts at 7.
            // thumbnail() relies on this order.
            const int number = static_cast<int>(built.thumbnails.size()) + 1;
            const auto item = MenuItem::create(shelf.picture + std::to_string(number) + ".png", pick);
            built.thumbnails.push_back(page->add(item, {.at = place, .tag = number}));
        }
        page->scaleThumbnails(setup_.carriesFirstPage ? 0 : shelf.scale);
    }
}

void SubPanel::open(int shelf) {
    select(shelf);
    SubPanel_In();
    setup_.carriesFirstPage ? Sub_UpDown1() : Sub_UpDown();
}

void SubPanel::reopen(int shelf) {
    select(shelf);
    SubPanel_Out();
    // Has to come after SubPanel_Out, whose slide stops the panel's actions and would stop this
    // one too. The wait outlasts the 0.5 s slide, and closing the panel meanwhile cancels the
    // return.
    Sub_Panel->run(sequence(wait(0.55f), call(this, &SubPanel::SubPanel_In)));
    Sub_UpDown();
}

void SubPanel::select(int shelf) {
    isSubPanelOpen = true;
    Shown_Category = shelf;
    Current_Page = 1;
}

bool SubPanel::close() {
    if (!isSubPanelOpen) return false;
    isSubPanelOpen = false;
    Sub_Panel_Close_Item->run(pulse(0.9f));
    SubPanel_Out();
    return true;
}

bool SubPanel::turnPage(MenuItem& pageButton) {
    // The dimming is also the range check: dimPageButtons dims one button on page 1 and the other
    // on the last page, so Current_Page cannot step outside the shelf.
    if (!isSubPanelOpen || pageButton.opacity() == kDisabled) return false;
    pageButton.run(pulse(0.9f));
    Current_Page += pageButton.tag() == kPageDownTag ? 1 : -1;
    Sub_UpDown();
    return true;
}

void SubPanel::slideFrame(bool in) {
    audio().playEffect(in ? setup_.inSound : setup_.outSound);
    const Vec2 shift = in ? kTravel : kClosed;
    // The sprite needs its own place added, while the menus rest at the origin and their items
    // hold the offsets.
    slide(*Sub_Panel, setup_.panel + shift);
    slide(*Page_Menu, shift);
    slide(*Sub_Panel_Close_Menu, shift);
}

void SubPanel::SubPanel_In() { slideFrame(true); }

void SubPanel::SubPanel_Out() {
    slideFrame(false);
    slide(*shownPage_, kClosed);
    shownPage_ = {};
}

void SubPanel::Sub_UpDown1() {
    const BuiltShelf& shelf = shelves_.at(Shown_Category);
    dimPageButtons();
    shownPage_ = shelf.pages.front();
    // An earlier page turn may have left page 1 shrunk to 0, and no growth follows here.
    shownPage_->scaleThumbnails(shelf.scale);
    slide(*shownPage_, kTravel);
}

void SubPanel::Sub_UpDown() {
    shownPage_->stopActions();
    shownPage_->run(sequence(Page::Grow(0, kTurnSeconds), place(kClosed)));

    const BuiltShelf& shelf = shelves_.at(Shown_Category);
    const float delay = shelf.overlapsPages ? 0 : kTurnSeconds;
    dimPageButtons();
    shownPage_ = shelf.pages[Current_Page - 1];
    shownPage_->stopActions();
    // Both ways finish 0.4 s after the turn: an overlapping page grows for all of it, the other
    // waits 0.2 s and grows for 0.2 s.
    shownPage_->run(sequence(wait(delay), place(kTravel), Page::Grow(shelf.scale, 2 * kTurnSeconds - delay)));
}

void SubPanel::dimPageButtons() {
    Page_Up_Item->setOpacity(Current_Page == 1 ? kDisabled : kNormal);
    // On a shelf with a single page both buttons are dimmed.
    Page_Down_Item->setOpacity(Current_Page == std::ssize(shelves_.at(Shown_Category).pages) ? kDisabled
                                                                                             : kNormal);
}

void SubPanel::park() {
    for (const Handle<Node>& node : nodes()) {
        // A slide left running would carry the node back from its parking place.
        node->stopActions();
        node->setPosition(kParked);
    }
}

void SubPanel::calmThumbnails() {
    // The chosen thumbnail may be on a page that has since been turned away, so the whole shelf is
    // calmed and not just the shown page.
    for (const Handle<Page>& page : shelves_.at(Shown_Category).pages) page->calm();
}

Action SubPanel::wiggle() {
    // The turns add up to 5 - 10 + 5 = 0, so the rocking never drifts however long it runs.
    return forever(sequence(rotateBy(5, 0.3f), rotateBy(-10, 0.6f), rotateBy(5, 0.3f)));
}

std::vector<Handle<Node>> SubPanel::nodes() const {
    std::vector<Handle<Node>> all{Sub_Panel, Sub_Panel_Close_Menu, Page_Menu};
    for (const auto& [id, shelf] : shelves_) all.insert(all.end(), shelf.pages.begin(), shelf.pages.end());
    return all;
}

}  // namespace game
