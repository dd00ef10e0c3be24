/*
 * Deals eight wheel pieces in random order onto a tray of four and lets the player drag them onto
 * the wheel. Each piece has two sprites, one lying on the tray and one that follows the finger,
 * and its picture number decides where it belongs. A touch picks a piece up, and its release
 * either fits it, which brings the next piece onto the tray, or sends it back. One second after
 * the last fit the parent layer, which must be a Phase6, is told and the overlay removes itself.
 */
#include "Classes/levels/horse/Phase6_Jigsaw.h"

#include <algorithm>
#include <utility>

#include "Classes/levels/horse/Phase6.h"

namespace game {
namespace {

// By picture: a drop is measured against the first ring, and the piece then settles on the second.
constexpr Vec2 Check_Ring[] = {{322, 598}, {368, 634}, {415, 637}, {450, 600},
                               {448, 541}, {416, 508}, {359, 502}, {320, 539}};
constexpr Vec2 Snap_Ring[] = {{327, 616}, {344, 633}, {431, 633}, {448, 616},
                              {449, 528}, {431, 510}, {344, 511}, {327, 527}};
// Compared with a distance cut down to a whole number, so a drop 29.9 away still fits and one 30
// away does not.
constexpr int kFarthestFit = 29;

constexpr Vec2 kTrayPlaces[] = {{196, 350}, {320, 350}, {442, 350}, {566, 350}};
constexpr int kTraySize = std::size(kTrayPlaces);
constexpr Vec2 kAboveFinger{0, 80};
constexpr int kPieceZ = 5;

}  // namespace

void Phase6_Jigsaw::init() {
    isJigsaw.raise(*this);
    hidePromotions();
    particles_ = add(ParticleSetup::create(), {.z = 100});
    createSprite(*this, "checklist_black-back.png", kCentre);
    createSprite(*this, "p6_JigsawBack.png", {362, 575});
    createSprite(*this, "p6_Jigsaw_Full1.png", {390, 570});
    Close_Button = createSprite(*this, "Dressup_SubPanel_Close.png", {674, 724});
    buildPieces();
    audio().playEffect("Arrange the Peaces.mp3");
}

void Phase6_Jigsaw::buildPieces() {
    for (int piece = 0; piece < kPieceCount; ++piece) random_array_set(piece);
    // The order must be free of repeats before the loop below reads it, or two pieces would share
    // a picture and another would be missing.
    random_array_check();
    for (int piece = 0; piece < kPieceCount; ++piece) {
        const int picture = Piece_Order[piece];
        Pieces[piece] = createSprite(*this, format("p6_Jigsaw_Use%d.png", picture), kParked, kPieceZ);
        Panel_Pieces[piece] = createSprite(*this, format("p6_Jigsaw_Panel%d.png", picture), kParked);
        // Picture numbers start at 1 and the rings at 0: a piece with picture 5 is measured
        // against Check_Ring[4], (448, 541).
        Markers[piece] = Check_Ring[picture - 1];
    }
    // Leaves Pieces_Shown at 4, the index of the next piece to be dealt. The others wait at
    // kParked.
    for (const Vec2 place : kTrayPlaces) Panel_Pieces[Pieces_Shown++]->setPosition(place);
}

void Phase6_Jigsaw::random_array_set(int piece) { Piece_Order[piece] = randomBetween(1, kPieceCount); }

// Draws again for each piece that repeats an earlier one.
void Phase6_Jigsaw::random_array_check() {
    const auto first = Piece_Order.begin();
    // Every piece before this one is already distinct, so at most seven of the eight numbers are
    // taken and a free one can be drawn.
    for (int piece = 1; piece < kPieceCount; ++piece) {
        while (std::count(first, first + piece, Piece_Order[piece]) > 0) random_array_set(piece);
    }
}

void Phase6_Jigsaw::Tap_Sound() { audio().playEffect("main panel tap.mp3"); }

void Phase6_Jigsaw::Entry_Sound() { audio().playEffect("other button.mp3"); }

void Phase6_Jigsaw::onTouchBegan() {
    if (Jigsaw_Lock) return;
    if (touched(Close_Button)) return close();
    for (int piece = 0; piece < kPieceCount; ++piece) {
        if (touched(Panel_Pieces[piece])) return pickUp(piece);
    }
}

void Phase6_Jigsaw::close() {
    Entry_Sound();
    Close_Button->run(pulse(0.9f));
    isJigsaw.lower();
    // Closing within the second after the last fit cancels the pending completion, so the parent
    // is not told of it.
    unschedule(&Phase6_Jigsaw::Done_Jigsaw);
    run(sequence(wait(0.2f), removeSelf()));
}

void Phase6_Jigsaw::pickUp(int piece) {
    Tap_Sound();
    Selected_Piece = piece;
    // Remembered for both outcomes: sendBack returns the piece to it, and fit gives it to the next
    // piece.
    Slot_Place = Panel_Pieces[piece]->position();
    Panel_Pieces[piece]->setVisible(false);
    Pieces[piece]->setZOrder(kPieceZ + 1);
    Pieces[piece]->setPosition(Slot_Place);
    logDebug(format("Jigsaw piece %d", piece + 1));
}

void Phase6_Jigsaw::onTouchMoved() {
    if (Selected_Piece) Pieces[*Selected_Piece]->setPosition(Touch_Point + kAboveFinger);
}

void Phase6_Jigsaw::onTouchEnded() {
    if (!Selected_Piece) return;
    // Reads the piece and clears the selection in one step, so later moves no longer drag it.
    const int piece = *std::exchange(Selected_Piece, std::nullopt);
    Pieces[piece]->setZOrder(kPieceZ);
    // A piece tapped without moving is still at its tray place, over 150 units from any marker,
    // and so goes back.
    const auto miss = static_cast<int>(distance(Pieces[piece]->position(), Markers[piece]));
    logDebug(format("Jigsaw distance %d", miss));
    if (miss <= kFarthestFit) {
        fit(piece);
    } else {
        sendBack(piece);
    }
}

void Phase6_Jigsaw::fit(int piece) {
    const Vec2 home = Snap_Ring[Piece_Order[piece] - 1];
    audio().playEffect("wheel piece joint.mp3");
    // Takes the hidden tray sprite out of reach, so a fitted piece cannot be picked up again.
    Panel_Pieces[piece]->setPosition(kParked);
    Pieces[piece]->run(sequence(moveTo(home, 0.1f), repeat(2, pulse(0.9f))));
    particles_->ResetParticle1(false, home, 0.2f);

    if (Pieces_Shown < kPieceCount) Panel_Pieces[Pieces_Shown]->setPosition(Slot_Place);
    // Starts at 4. The first four fits bring it to 8, when the tray has no more to deal, and the
    // last four to 12, which is 4 + 8.
    if (++Pieces_Shown == kTraySize + kPieceCount) scheduleOnce(&Phase6_Jigsaw::Done_Jigsaw, 1.0f);
}

void Phase6_Jigsaw::sendBack(int piece) {
    audio().playEffect("wrong tap6.mp3");
    // Blocks new touches for 0.4 seconds, longer than the 0.3 second way back.
    Jigsaw_Lock = true;
    scheduleOnce(&Phase6_Jigsaw::Tap_Reset, 0.4f);
    Pieces[piece]->run(sequence(moveTo(Slot_Place, 0.3f), place(kParked)));
    Panel_Pieces[piece]->run(sequence(wait(0.3f), show()));
}

void Phase6_Jigsaw::Done_Jigsaw() {
    // Comes before the removal, after which there would be no parent to ask.
    static_cast<Phase6*>(parent())->Jigsaw_done();
    removeFromParent();
}

}  // namespace game
