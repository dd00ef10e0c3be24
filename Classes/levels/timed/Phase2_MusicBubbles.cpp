/*
 * Moves the bubbles through their eight lanes and keeps the score. Each launch sets off the next
 * lane's half a second later, so the single Ballon1_Move() in createBubble() keeps all of them
 * going in a ring. A bubble's tag holds its note and a scale of 0 marks it as tapped; popBubble()
 * and missBubble() read these to add or take points. The links of the ring run on Background, so
 * stopping its actions ends the launches and lets bubbles in flight finish.
 */
#include "Classes/levels/timed/Phase2_Music.h"

namespace game {
namespace {

constexpr float kStartY = -700;
constexpr float kTopY = 1224;

constexpr int kWrongNote = 0;
constexpr int kNoteCount = 6;
constexpr int kNoNoteYet = -1;
/// By note: what a tap gains and a miss costs. Letting the wrong one go is free.
constexpr int kPoints[kNoteCount + 1] = {0, 1, 1, 2, 2, 3, 3};
constexpr int kWrongTapPoints = -5;
constexpr int kWrongOpacity = 250;
constexpr int kChimeCount = 15;

std::string pictureOf(int note) {
    return note == kWrongNote ? "Music_Note_(1).png" : format("Phase2_Music_Note%d.png", note);
}

// With 5, one draw in five is the wrong note. With 0 the test stops before randomBelow() is
// called, and 1 would never give a wrong note, as the only number below 1 is 0.
int drawNote(int wrongOneIn) {
    const int note = randomBetween(1, kNoteCount);
    return wrongOneIn > 0 && randomBelow(wrongOneIn) == 1 ? kWrongNote : note;
}

/// An earlier tap's timer may still be running on the node; it parks the node when it ends.
void showBriefly(Node& node, Vec2 position, float seconds) {
    node.setPosition(position);
    node.run(sequence(wait(seconds), place(kParked)));
}

}  // namespace

// The last column closes the ring, from the eighth lane back to the first. A round takes 8 x 0.5 =
// 4 seconds and a flight 3, so a bubble is back at its start a second before it is launched again.
// A shorter ring or a slower flight must keep that gap.
const Phase2_Music::Lane Phase2_Music::kLanes[] = {
    {637, 382, 5, &Phase2_Music::Score_Ballon1, &Phase2_Music::Ballon2_Move},
    {382, 637, 3, &Phase2_Music::Score_Ballon2, &Phase2_Music::Ballon3_Move},
    {183, 277, 4, &Phase2_Music::Score_Ballon3, &Phase2_Music::Ballon4_Move},
    {277, 498, 2, &Phase2_Music::Score_Ballon4, &Phase2_Music::Ballon5_Move},
    {498, 183, 0, &Phase2_Music::Score_Ballon5, &Phase2_Music::Ballon6_Move},
    {352, 294, 0, &Phase2_Music::Score_Ballon6, &Phase2_Music::Ballon7_Move},
    {451, 294, 6, &Phase2_Music::Score_Ballon7, &Phase2_Music::Ballon8_Move},
    {294, 352, 0, &Phase2_Music::Score_Ballon8, &Phase2_Music::Ballon1_Move},
};

void Phase2_Music::createBubble() {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Bubble[lane] = add(Sprite::create("Phase2_Bubble.png"),
                           {.at = {kLanes[lane].Column_X, kStartY}, .scale = upright(), .tag = kNoNoteYet});
        Note[lane] = Bubble[lane]->add(Sprite::create(), {.at = {132, 132}, .z = -1});
        // A child of the scene and not of the bubble, since a burst bubble is scaled to 0 and
        // hides its own note with it.
        Note_Copy[lane] =
            add(Sprite::create("Phase2_Music_Note_(6).png"), {.at = kParked, .scale = upright()});
    }
    Touch_Enable();  // a replay arrives with input off
    Ballon1_Move();
    startProgress();
}

void Phase2_Music::launchBubble(int lane) {
    const Lane& path = kLanes[lane];
    const int note = drawNote(path.wrongOneIn);
    Note[lane]->setPicture(pictureOf(note));
    Note_Copy[lane]->setPicture(pictureOf(note));

    Sprite& bubble = *Bubble[lane];
    bubble.setTag(note);
    bubble.setOpacity(note == kWrongNote ? kWrongOpacity : kNormal);
    // Undoes the scale of 0 that a tap left behind.
    bubble.setScale(upright());
    // A tapped bubble flies on unseen to the top, where missBubble() finds its scale at 0 and
    // takes nothing.
    bubble.run(sequence(moveTo({path.topX, kTopY}, 3.0f), place({path.Column_X, kStartY}),
                        call(this, path.atTheTop)));
    Background->run(sequence(wait(0.5f), call(this, path.launchNext)));
}

bool Phase2_Music::carriesNote(int lane) const {
    const int note = Bubble[lane]->tag();
    return note >= kWrongNote && note <= kNoteCount;
}

void Phase2_Music::missBubble(int lane) {
    const bool wasTapped = Bubble[lane]->scale().x <= 0;
    // Missing note 5 costs 3 points. The tag is a valid index here, because a bubble reaches the
    // top only after a launch has given it a note. The score has no lower limit and can go below
    // zero.
    if (!wasTapped && !isDecided()) addToScore(-kPoints[Bubble[lane]->tag()]);
}

void Phase2_Music::popBubble(int lane) {
    Sprite& bubble = *Bubble[lane];
    const bool isWrong = bubble.tag() == kWrongNote;
    const int points = isWrong ? kWrongTapPoints : kPoints[bubble.tag()];
    bubble.setScale(0);
    // A wrong note counts as well: it costs 5 points but proves that the player is not idle.
    Tapped = true;
    if (isWrong) ++Wrong_Taps;
    addToScore(points);
    audio().playEffect(format("music%d.mp3", randomBetween(1, kChimeCount)));

    const Vec2 position = bubble.position();
    Points_Label->setText(format("%+d", points));
    Blast->setPicture(isWrong ? "Phase2_Blast.png" : "P2_YellowBlast.png");
    // Without this, the timer of a tap less than half a second ago would park the label too early.
    Points_Label->stopActions();
    showBriefly(*Points_Label, position + Vec2{100, 0}, 0.5f);
    showBriefly(*Blast, position, 0.3f);
    showBriefly(*Note_Copy[lane], position, 0.3f);
    add(ParticleSystem::createBurst("GoldenStar.plist"), {.at = position, .z = 100});
}

void Phase2_Music::addToScore(int points) {
    Score += points;
    Score_Label->setText(std::to_string(Score));
}

}  // namespace game
