/*
 * Lays out one garment's thumbnails in pages and slides the panel in and out. The pages lie on top
 * of each other and are told apart by scale: upright for the page shown, 0 for the rest.
 * Panel_PageEnd says which page that is, and page() turns it into a range of Panel_Thumb.
 */
#include "Classes/levels/prince/GarmentPanel.h"

#include <algorithm>

#include "Classes/menus/SceneLayer.h"

namespace game {
namespace {

struct Shelf {
    const char* thumbnail;
    int perPage;
    int Panel_Spacing;
    Vec2 firstPlace;
};
constexpr Shelf kShelves[kGarmentCount] = {
    {"Phase7_ShirtThumb%d.png", 4, 196, {89, 749}}, {"Phase7_PentThumb%d.png", 3, 256, {99, 709}},
    {"Phase7_ShoesThumb%d.png", 3, 256, {91, 754}}, {"Phase7_CrownThumb%d.png", 4, 174, {90, 747}},
    {"Phase7_ClothThumb%d.png", 3, 272, {90, 719}},
};

}  // namespace

void SlidingStrip::slide(Action move) {
    stopActions();
    run(std::move(move));
}

void SlidingStrip::jiggle(Node& button) {
    MyEffect::ShakingJelly(button, 0.1f, 0.1f);
    // The jelly ends at scale 1, where the button would stay stretched and reach into its neighbours.
    button.run(sequence(wait(0.6f), scaleTo(upright(), 0.1f)));
}

// The order matters: garment_ picks the shelf in addThumbnails(), which sets Panel_PerPage, and
// showFirstPage() needs that number.
Ptr<GarmentPanel> GarmentPanel::create(Garment garment) {
    const auto panel = std::make_shared<GarmentPanel>();
    const auto addButton = [&](const char* file, Vec2 position) {
        return panel->add(Sprite::create(file), {.at = position, .scale = upright(), .z = 2});
    };
    panel->garment_ = garment;
    panel->setPosition(kAway);
    panel->Panel_Back = createSprite(*panel, "Phase1_Panel.png", {90, 472}, 1);
    panel->Panel_PageDown = addButton("Phase7_NextBtn.png", {91, 48});
    panel->Panel_PageUp = addButton("Phase7_PrevBtn.png", {91, 897});
    panel->Panel_Close = addButton("Story_Close.png", {174, 880});
    panel->addThumbnails();
    panel->showFirstPage();
    return panel;
}

void GarmentPanel::addThumbnails() {
    const Shelf& shelf = kShelves[garment_];
    Panel_PerPage = shelf.perPage;
    for (int i = 0; i < Panel_ItemCount; ++i) {
        // The remainder starts each page at the top again: shirt 5 has i = 4, and 4 % 4 = 0 puts
        // it at height 749, where shirt 1 is.
        const Vec2 place = shelf.firstPlace - Vec2{0, shelf.Panel_Spacing * (i % shelf.perPage)};
        Panel_Thumb[i] = createSprite(*this, format(shelf.thumbnail, i + 1), place, 1);
    }
}

void GarmentPanel::open() {
    slide(sineOut(moveTo({0, 0}, 0.5f)));
    showFirstPage();
    markChoice();
}

void GarmentPanel::close() {
    calmThumbnails();
    slideAway();
}

void GarmentPanel::showFirstPage() {
    Panel_PageEnd = Panel_PerPage;
    for (const auto& thumbnail : Panel_Thumb) thumbnail->setScale(0);
    for (const auto& thumbnail : page()) thumbnail->setScale(upright());
    dimPageButtons();
}

// Reads page() on both sides of the change, first for the page that leaves and then for the one
// that comes. The caller must stay within the pages: going up from the first would make
// Panel_PageEnd 0 and start page() before the array.
void GarmentPanel::turnPage(int direction) {
    calmThumbnails();
    for (const auto& thumbnail : page()) thumbnail->run(sineIn(scaleTo(0, 0.2f)));
    Panel_PageEnd += direction * Panel_PerPage;
    for (const auto& thumbnail : page()) thumbnail->run(sineOut(scaleTo(upright(), 0.5f)));
    wobbleChoice();
    dimPageButtons();
}

// With three per page Panel_PageEnd runs 3, 6, 9, 12, and the last page is cut at 10, which leaves
// it a single thumbnail.
std::span<const Handle<Sprite>> GarmentPanel::page() const {
    return {Panel_Thumb.begin() + Panel_PageEnd - Panel_PerPage,
            Panel_Thumb.begin() + std::min(Panel_PageEnd, Panel_ItemCount)};
}

void GarmentPanel::dimPageButtons() {
    Panel_PageUp->setOpacity(Panel_PageEnd > Panel_PerPage ? kNormal : kDisabled);
    Panel_PageDown->setOpacity(Panel_PageEnd < Panel_ItemCount ? kNormal : kDisabled);
}

void GarmentPanel::markChoice() {
    calmThumbnails();
    wobbleChoice();
}

void GarmentPanel::calmThumbnails() {
    for (const auto& thumbnail : Panel_Thumb) {
        thumbnail->stopActions();
        // Stopping the wobble leaves a thumbnail at whatever tilt it had reached.
        thumbnail->setRotation(0);
    }
}

void GarmentPanel::wobbleChoice() {
    if (const int item = choiceOf(garment_).item) {
        Panel_Thumb[item - 1]->run(forever(sequence(rotateTo(-5, 1.0f), rotateTo(5, 1.0f))));
    }
}

// Goes through the thumbnails of all pages, which share their places, so it relies on those at
// scale 0 not containing the point.
int GarmentPanel::itemAt(Vec2 point) const {
    for (int i = 0; i < Panel_ItemCount; ++i) {
        if (hits(Panel_Thumb[i], point)) return i + 1;
    }
    return 0;
}

}  // namespace game
