#pragma once

#include <array>

#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The overlay in which the broken wheel is put together from eight pieces, four at a time on a tray. The
/// horse-care layer owns it; it removes itself when it is solved or closed.
class Phase6_Jigsaw : public Screen<Phase6_Jigsaw> {
private:
    static constexpr int kPieceCount = 8;

    struct Piece {
        int picture;             ///< from 1; it also says where on the wheel the piece belongs
        Handle<Sprite> dragged;  ///< follows the finger, and stays on the wheel
        Handle<Sprite> onTray;
    };

    void init() override;
    void shuffle();
    void Tap_Sound() override;
    void Entry_Sound();

    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override;
    void close();
    void pickUp(Piece& piece);
    void fit(const Piece& piece);
    void sendBack(const Piece& piece);
    void Tap_Reset() { Jigsaw_Lock = false; }
    void Done_Jigsaw();

    /// In the order in which they come onto the tray.
    std::array<Piece, kPieceCount> Pieces{};
    Piece* Selected_Piece = nullptr;
    /// How many have come onto the tray; it goes on counting fitted pieces when none is left to come.
    int Pieces_Shown = 0;
    Vec2 Slot_Place;
    bool Jigsaw_Lock = false;
    Handle<Sprite> Close_Button;
    Handle<ParticleSetup> particles_;
};

}  // namespace game
