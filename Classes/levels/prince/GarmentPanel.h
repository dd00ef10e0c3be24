#pragma once

#include "Classes/levels/prince/LayeredPrince.h"

namespace game {

/// A strip at the left edge of the prince's dressing room that slides in and out of the window: the bar of
/// categories, or one of their panels.
class SlidingStrip : public Layer {
public:
    static constexpr Vec2 kAway{-500, 0};

    /// Ends a slide that is still under way, since the two would add up and strand the strip.
    void slide(Action move);
    void slideAway() { slide(sineIn(moveTo(kAway, 0.3f))); }
    /// Takes a point in the scene's space.
    bool hits(const Handle<Node>& child, Vec2 point) const { return child->contains(point - position()); }
    /// The wobble of a tapped button.
    static void jiggle(Node& button);
};

/// The ten thumbnails of one garment, shown a page at a time, with the buttons that turn the pages and close
/// it. The dressing room owns it, tests its buttons and plays the sounds.
class GarmentPanel : public SlidingStrip {
public:
    static constexpr int Panel_ItemCount = 10;

    static Ptr<GarmentPanel> create(Garment garment);

    /// Slides in on the first page.
    void open();
    void close();
    /// By one page down (1) or up (-1).
    void turnPage(int direction);
    /// Has the chosen item's thumbnail wobble, and no other.
    void markChoice();
    /// The number of the item whose thumbnail is at that point of the scene, or 0.
    int itemAt(Vec2 point) const;

    Handle<Sprite> Panel_PageDown, Panel_PageUp, Panel_Close;

private:
    void addThumbnails();
    void showFirstPage();
    void dimPageButtons();
    void calmThumbnails();
    void wobbleChoice();
    std::span<const Handle<Sprite>> page() const;

    Garment garment_{};
    Handle<Sprite> Panel_Back;
    std::array<Handle<Sprite>, Panel_ItemCount> Panel_Thumb;
    int Panel_PerPage = 0;
    /// One past the last place of the page shown; on the last page it lies beyond the last thumbnail.
    int Panel_PageEnd = 0;
};

}  // namespace game
