#include "Classes/levels/horse/Phase6_Jigsaw.h"

#include <utility>

#include "Classes/levels/horse/Phase6.h"

namespace game {
namespace {

// By picture: a drop is measured against the first ring, and the piece then settles on the second.
constexpr Vec2 Check_Ring[] = {{322, 598}, {368, 634}, {415, 637}, {450, 600},
                               {448, 541}, {416, 508}, {359, 502}, {320, 539}};
constexpr Vec2 Snap_Ring[] = {{327, 616}, {344, 633}, {431, 633}, {448, 616},
                              {449, 528}, {431, 510}, {344, 511}, {327, 527}};
constexpr float kTooFar = 30;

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

    shuffle();
    for (Piece& piece : Pieces) {
        piece.dragged = createSprite(*this, format("p6_Jigsaw_Use%d.png", piece.picture), kParked, kPieceZ);
        piece.onTray = createSprite(*this, format("p6_Jigsaw_Panel%d.png", piece.picture), kParked);
    }
    for (const Vec2 place : kTrayPlaces) Pieces[Pieces_Shown++].onTray->setPosition(place);
    audio().playEffect("Arrange the Peaces.mp3");
}

void Phase6_Jigsaw::shuffle() {
    for (int i = 0; i < kPieceCount; ++i) {
        Pieces[i].picture = i + 1;
        std::swap(Pieces[i].picture, Pieces[randomBelow(i + 1)].picture);
    }
}

void Phase6_Jigsaw::Tap_Sound() { audio().playEffect("main panel tap.mp3"); }

void Phase6_Jigsaw::Entry_Sound() { audio().playEffect("other button.mp3"); }

void Phase6_Jigsaw::onTouchBegan() {
    if (Jigsaw_Lock) return;
    if (touched(Close_Button)) return close();
    for (Piece& piece : Pieces) {
        if (touched(piece.onTray)) return pickUp(piece);
    }
}

void Phase6_Jigsaw::close() {
    Entry_Sound();
    Close_Button->run(pulse(0.9f));
    isJigsaw.lower();
    unschedule(&Phase6_Jigsaw::Done_Jigsaw);
    run(sequence(wait(0.2f), removeSelf()));
}

void Phase6_Jigsaw::pickUp(Piece& piece) {
    Tap_Sound();
    Selected_Piece = &piece;
    Slot_Place = piece.onTray->position();
    piece.onTray->setVisible(false);
    piece.dragged->setZOrder(kPieceZ + 1);
    piece.dragged->setPosition(Slot_Place);
}

void Phase6_Jigsaw::onTouchMoved() {
    if (Selected_Piece) Selected_Piece->dragged->setPosition(Touch_Point + kAboveFinger);
}

void Phase6_Jigsaw::onTouchEnded() {
    if (!Selected_Piece) return;
    const Piece& piece = *std::exchange(Selected_Piece, nullptr);
    piece.dragged->setZOrder(kPieceZ);
    if (distance(piece.dragged->position(), Check_Ring[piece.picture - 1]) < kTooFar) {
        fit(piece);
    } else {
        sendBack(piece);
    }
}

void Phase6_Jigsaw::fit(const Piece& piece) {
    const Vec2 home = Snap_Ring[piece.picture - 1];
    audio().playEffect("wheel piece joint.mp3");
    piece.onTray->setPosition(kParked);
    piece.dragged->run(sequence(moveTo(home, 0.1f), repeat(2, pulse(0.9f))));
    particles_->ResetParticle1(false, home, 0.2f);

    if (Pieces_Shown < kPieceCount) Pieces[Pieces_Shown].onTray->setPosition(Slot_Place);
    if (++Pieces_Shown == kTraySize + kPieceCount) scheduleOnce(&Phase6_Jigsaw::Done_Jigsaw, 1.0f);
}

void Phase6_Jigsaw::sendBack(const Piece& piece) {
    audio().playEffect("wrong tap6.mp3");
    Jigsaw_Lock = true;
    scheduleOnce(&Phase6_Jigsaw::Tap_Reset, 0.4f);
    piece.dragged->run(sequence(moveTo(Slot_Place, 0.3f), place(kParked)));
    piece.onTray->run(sequence(wait(0.3f), show()));
}

void Phase6_Jigsaw::Done_Jigsaw() {
    static_cast<Phase6*>(parent())->Jigsaw_done();
    removeFromParent();
}

}  // namespace game
