#pragma once

#include <array>
#include <optional>

#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The overlay in which the broken wheel is put together from eight pieces, four at a time on a tray. The
/// horse-care layer owns it; it removes itself when it is solved or closed.
class Phase6_Jigsaw : public Screen<Phase6_Jigsaw> {
private:
    static constexpr int kPieceCount = 8;
    /// In the order in which the pieces come onto the tray.
    template <class T>
    using ByPiece = std::array<T, kPieceCount>;

    void init() override;
    void buildPieces();
    void random_array_set(int piece);
    void random_array_check();
    void Tap_Sound() override;
    void Entry_Sound();

    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override;
    void close();
    void pickUp(int piece);
    void fit(int piece);
    void sendBack(int piece);
    void Tap_Reset() { Jigsaw_Lock = false; }
    void Done_Jigsaw();

    /// The numbers of their pictures, from 1, which also say where on the wheel they belong.
    ByPiece<int> Piece_Order{};
    /// These follow the finger, and stay on the wheel.
    ByPiece<Handle<Sprite>> Pieces;
    /// These lie on the tray.
    ByPiece<Handle<Sprite>> Panel_Pieces;
    /// What a drop is measured against.
    ByPiece<Vec2> Markers;
    std::optional<int> Selected_Piece;
    /// How many have come onto the tray; it goes on counting fitted pieces when none is left to come.
    int Pieces_Shown = 0;
    Vec2 Slot_Place;
    bool Jigsaw_Lock = false;
    Handle<Sprite> Close_Button;
    Handle<ParticleSetup> particles_;
};

}  // namespace game
