// What the finger does with a tool: wiping, combing, feeding and showering.

#include <algorithm>

#include "Classes/levels/horse/Phase6.h"

namespace game {
namespace {

// Places on the cart that the cloth has to pass over, in the coordinates of the layer. Wipe_Points
// holds a working copy that shrinks as they are hit.
constexpr Vec2 kWipePoints[] = {
    {362, 656}, {385, 663}, {413, 659}, {404, 638}, {388, 614}, {371, 626}, {366, 643}, {384, 642},
    {535, 602}, {556, 622}, {583, 611}, {576, 583}, {557, 561}, {540, 577}, {563, 587}, {548, 586},
    {573, 594}, {412, 411}, {441, 418}, {471, 422}, {486, 400}, {478, 369}, {468, 354}, {420, 358},
    {411, 381}, {432, 382}, {434, 400}, {453, 396}, {445, 377}, {437, 363}, {460, 372}};
// Wiping ends when this many are left, so 26 of the 31 points must be hit. At 3.5 per hit the bar
// reaches 91, and finishDragTask fills the rest. It must stay at least 1, because the search in
// moveCloth never removes the last point.
constexpr std::size_t kWipePointsSpared = 5;

struct Tangle {
    Rect area;
    const char* slot;
    // How long playTaskSound holds back the next sound after this one starts.
    float soundSeconds;
    Vec2 burst;
};
// The index of a tangle is also its index in Hair_Alpha and in Particle_Layers, so a new row needs
// an entry in both. The slot names must match the skeleton letter for letter.
constexpr Tangle kTangles[] = {{{637, 384, 20, 20}, "Tail_hair_Removeble", 0.47f, {637, 384}},
                               {{235, 479, 20, 20}, "hair_sideview_Removeble", 0.42f, {259, 514}},
                               {{370, 619, 20, 20}, "Hair_Removeble", 0.42f, {376, 630}}};

struct MudPatch {
    const char* slot;
    const char* bone;
};
// The index is shared with Dirt_Alpha and Dirt_Sprites, and the marker pictures count from index +
// 1.
constexpr MudPatch kMud[] = {{"1", "bone93"}, {"2", "bone92"}, {"3", "bone90"}, {"4", "bone91"}};

// What is held rides above the finger, so that the hand does not hide it.
constexpr Vec2 kClothOffset{0, 100};
constexpr Vec2 kHandleOffset{-35, 100};
constexpr Vec2 kTeethOffset{-40, 130};
constexpr Vec2 kNozzleOffset{-60, 115};
constexpr Vec2 kWaterOffset{-100, 60};
constexpr Vec2 kFruitOffset{0, 70};

constexpr Vec2 kMouth{239, 588};
constexpr Size kFingertip{10, 10};

/// Takes a step off an alpha; what is left below a tenth goes altogether.
float worn(float alpha, double step) {
    // A step of 0.05 takes 0.12 to 0.07, which becomes 0. The exact zero matters, because callers
    // test for > 0 and allGone compares with 0.
    const auto left = static_cast<float>(alpha - step);
    return left < 0.1 ? 0 : left;
}

bool allGone(const auto& alphas) {
    return std::ranges::all_of(alphas, [](float alpha) { return alpha == 0; });
}

}  // namespace

// The skeleton is well groomed as it comes, for the home screen.
void Phase6::dishevelHorse() {
    for (const Tangle& tangle : kTangles) Horse->setSlotAlpha(tangle.slot, 1);
    for (int i = 0; i < std::ssize(kMud); ++i) {
        Horse->setSlotAlpha(kMud[i].slot, 1);
        // These sprites only mark where each patch is as its bone moves, and so stay hidden. The
        // mud the player sees is the skeleton's own slot.
        Dirt_Sprites[i] = SkeletonSprite::create(format("p6_horseDirt%d.png", i + 1), Horse);
        Dirt_Sprites[i]->AttachBone(kMud[i].bone);
        Dirt_Sprites[i]->setVisible(false);
    }
}

void Phase6::layDust() {
    // The dust is drawn once into a texture of its own, from which the cloth can then erase
    // without touching the cart beneath.
    Dust_Layer = add(RenderTarget::create(kDesignSize), {.at = kCentre, .z = 10});
    Sprite Dust_Picture{"p6_CartDust.png"};
    Dust_Picture.setPosition({477, 516});
    Dust_Layer->bind().draw(Dust_Picture);
    Wipe_Points.assign(std::begin(kWipePoints), std::end(kWipePoints));
    // Never shown; only its box counts, as the area that the cloth or the comb touches. startDrag
    // makes it smaller for the comb.
    Brush_Probe = add(Sprite::create("fire.png"), {.scale = 5, .z = 100, .visible = false});
}

// Dragging

void Phase6::startDrag() {
    // Without this the first stroke would run from where the last drag ended and erase a line
    // across the dust.
    Stroke_Start = Touch_Point;
    if (!Task_Done[Current_Tool]) Progress_Back->setVisible(true);
    Hide_UI(0);
    Tool_Items[Current_Tool]->setVisible(false);
    // The copy for the finger starts exactly where the panel item was hidden, so the two look like
    // one object.
    Use_Items[Current_Tool]->setPosition(Tool_Items[Current_Tool]->position());
    Use_Items[Current_Tool]->run(pulse(0.9f));

    const auto sometimesSay = [this](const char* line, float seconds) {
        if (coinToss()) say(line, seconds);
    };
    if (Current_Tool == Cloth) {
        sometimesSay("Wipe it.mp3", 1.15f);
    } else if (Current_Tool == Comb) {
        sometimesSay("Comb the hair.mp3", 1.58f);
        Brush_Probe->setScale(2);
    } else {
        sometimesSay("It's Shower Time.mp3", 1.98f);
        turnOnShower();
    }
}

void Phase6::onTouchMoved() {
    if (touchesLocked()) return;
    // Once a task finishes in mid-drag, Current_Tool is NoTool, so further moves of the same touch
    // reach the default case and leave the returning tool alone.
    switch (Current_Tool) {
        case Cloth: return moveCloth();
        case Comb: return moveComb();
        case Shower: return moveShower();
        default:
            if (Fruit_Dragging) moveFruit();
    }
}

void Phase6::onTouchEnded() {
    if (touchesLocked()) return;
    if (isDragged(Current_Tool)) {
        Progress_Back->setVisible(false);
        if (Current_Tool == Shower) {
            turnOffShower();
            Shower_Particles->setVisible(false);
        }
        // Clears Current_Tool, so whatever depends on which tool was held has to come before it.
        putToolBack();
    } else if (Fruit_Dragging) {
        dropFruit();
    }
    Hide_UI(1);
    hideCaption();
}

void Phase6::putToolBack() {
    Touch_End_MovingSprite(*Use_Items[Current_Tool], *Tool_Items[Current_Tool]);
    Current_Tool = NoTool;
}

void Phase6::Touch_End_MovingSprite(Node& moving, Node& home) {
    // Outlasts the 0.3 second flight, so the tool cannot be picked up again before it is home. The
    // panel item reappears at 0.3 seconds, when the moving copy is parked.
    lockTaps(0.4f);
    moving.run(sequence(backOut(moveTo(home.position(), 0.3f)), place(kParked)));
    home.run(sequence(wait(0.3f), show()));
}

void Phase6::advanceBar(float percent) { Progress_Bar->setPercentage(Progress_Bar->percentage() + percent); }

void Phase6::finishDragTask() {
    Task_Done[Current_Tool] = true;
    Hide_UI(1);
    // The steps of a task do not add up to exactly 100, so the bar is filled here.
    Progress_Bar->setPercentage(100);
    Progress_Back->run(sequence(wait(0.3f), hide()));
    // All drag tasks share this bar. It is emptied at 0.4 seconds, after its back was hidden at
    // 0.3, ready for the next task.
    Progress_Bar->run(sequence(wait(0.4f), progressTo(0.05f, 0)));
    // Last, because it clears the Current_Tool that was needed to mark the task done.
    putToolBack();
}

void Phase6::playTaskSound(const char* file, float seconds) {
    // Moves arrive far faster than a sound plays, so requests are dropped until Reset_Sfx has run.
    if (Sfx_Lock) return;
    Sfx_Lock = true;
    scheduleOnce(&Phase6::Reset_Sfx, seconds);
    Loop_Sound_Id = audio().playEffect(file);
}

// Wiping

void Phase6::moveCloth() {
    Use_Items[Cloth]->setPosition(Touch_Point + kClothOffset);
    // A finished cloth can still be dragged about, but Dust_Layer has been removed by then and
    // must not be drawn on.
    if (Task_Done[Cloth]) return;
    eraseDustUpTo(Touch_Point);
    // Read after the erasing, which moves the probe to the end of the stroke.
    const Rect rubbed = Brush_Probe->box();
    if (rubbed.intersects(Cart_Body->box())) playTaskSound("towel RUB.mp3", 0.85f);
    // Tested before the search, which needs a last point to stop at.
    if (Wipe_Points.size() <= kWipePointsSpared) return finishWiping();

    const auto last = Wipe_Points.end() - 1;
    // The last point is left out of the search so that its position can mean that nothing was hit.
    // At most one point goes per move.
    const auto hit =
        std::find_if(Wipe_Points.begin(), last, [&](Vec2 each) { return rubbed.contains(each); });
    if (hit == last) return;
    Wipe_Points.erase(hit);
    advanceBar(3.5f);
}

void Phase6::eraseDustUpTo(Vec2 Stroke_End) {
    const float length = distance(Stroke_Start, Stroke_End);
    // Stroke_Start is not moved on here, so very small moves add up until they exceed one unit.
    // This also rules out a division by zero and ensures at least one stamp below.
    if (length <= 1) return;
    Sprite stamp{"fire.png"};
    stamp.setScale(4);
    stamp.setBlend(Blend::Erase);

    // One binding for the whole stroke, so that its hundreds of stamps make one batch.
    const auto drawing = Dust_Layer->bind();
    for (int step = 0; step < static_cast<int>(length); ++step) {
        // A stroke of 10.6 units gets ten stamps, at 0/10.6 up to 9/10.6 of the way; the next
        // stroke carries on from the true end. The offset puts the stamps under the cloth and not
        // under the finger.
        stamp.setPosition(lerp(Stroke_Start, Stroke_End, static_cast<float>(step) / length) + kClothOffset);
        stamp.setRotation(static_cast<float>(randomBelow(360)));
        drawing.draw(stamp);
    }
    // Puts the probe on the last stamp, so points are counted where dust was really erased.
    Brush_Probe->setPosition(stamp.position());
    Stroke_Start = Stroke_End;
}

void Phase6::finishWiping() {
    // Takes away whatever dust is left around the spared points.
    Dust_Layer->removeFromParent();
    finishDragTask();
    Particle_Layers[0]->ResetParticle(false, {385, 645}, 0.1f);
    Particle_Layers[1]->ResetParticle1(false, {560, 595}, 0.1f);
    Particle_Layers[2]->ResetParticle1(false, {453, 378}, 0.1f);
    audio().playEffect("Well Done.mp3");
}

// Combing

void Phase6::moveComb() {
    Use_Items[Comb]->setPosition(Touch_Point + kHandleOffset);
    // The probe goes to the teeth: a finger at (677, 254) sets it at (637, 384), on the tail
    // tangle.
    Brush_Probe->setPosition(Touch_Point + kTeethOffset);
    for (int i = 0; i < std::ssize(kTangles); ++i) {
        // Combs only the first tangle it meets that is not yet gone, so one move never wears two.
        if (Hair_Alpha[i] > 0 && kTangles[i].area.intersects(Brush_Probe->box())) return combOut(i);
    }
}

void Phase6::combOut(int index) {
    const Tangle& tangle = kTangles[index];
    playTaskSound("comb.mp3", tangle.soundSeconds);
    advanceBar(1.5f);
    Hair_Alpha[index] = worn(Hair_Alpha[index], 0.05);
    Horse->setSlotAlpha(tangle.slot, Hair_Alpha[index]);
    if (Hair_Alpha[index] > 0) return;

    Particle_Layers[index]->ResetParticle(false, tangle.burst, 0.1f);
    if (!allGone(Hair_Alpha)) return;
    // The sad timer has to stop before the happy one takes over, or both would drive the same
    // track.
    unschedule(&Phase6::Sad_animation);
    idleAfter({"Idle", "Idle_EB"});
    finishDragTask();
    hideCaption();
}

// Feeding

void Phase6::pickUpFruit() {
    const auto [width, height] = Plate_Fruit->size();
    // Worked out by hand, because the fruit's own position is relative to the plate. The box is
    // centred on the plate's x and rises from its y.
    const Rect fruit{Plate->position().x - width / 2, Plate->position().y, width, height};
    if (!Plate_Fruit->isVisible() || !fruit.intersects(Rect::around(Touch_Point, kFingertip))) return;
    Hide_UI(0);
    Entry_Sound();
    Fruit_Dragging = true;
    Plate_Fruit->setVisible(false);
    Drag_Fruit->setPosition(Touch_Point);
    Hint_Layer->OneWayHintAnimation(0.1f, Plate->position(), {239, 538}, 2, 0.5f);
}

void Phase6::moveFruit() {
    Drag_Fruit->setPosition(Touch_Point + kFruitOffset);
    if (!Drag_Fruit->contains(kMouth)) return;
    Hide_UI(1);
    // Cleared at the bite, so that lifting the finger does not also drop the fruit back on the
    // plate.
    Fruit_Dragging = false;
    lockTaps(2.0f);

    const Action bites = flipBook({format("p6_Use_Fruit%d.png", Chosen_Fruit),
                                   format("p6_UseCut_Fruit%d_.png", Chosen_Fruit), "p6_Use_Fruit10.png"},
                                  0.66666f);
    Drag_Fruit->setPosition({220, 562});
    // Two actions run side by side: this one changes the pictures and then parks the fruit, while
    // the next gives it a small nudge after half a second.
    Drag_Fruit->run(sequence(bites, place(kParked)));
    Drag_Fruit->run(sequence(wait(0.5f), moveBy({10, 1}, 0.2f)));

    idleAfter({"Eating", "Idle"});
    audio().playEffect("horse_eating.mp3");
    Particle_Layers[0]->ResetParticle(false, {237, 569}, 1.5f);
    // The delay equals the lock above, so the plate leaves as taps come back.
    sendPlateAway(2.0f);
}

void Phase6::dropFruit() {
    Fruit_Dragging = false;
    lockTaps(0.2f);
    // The fruit lands at 0.2 seconds, is swapped for the one on the plate, and the plate leaves at
    // 0.3 with the fruit on it. The plate must not move before then, as the target is fixed now.
    Drag_Fruit->run(sequence(moveTo(Plate->position() + Vec2{0, 25}, 0.2f), place(kParked)));
    Plate_Fruit->run(sequence(wait(0.2f), show()));
    sendPlateAway(0.3f);
    Hint_Layer->HideHint();
}

// Showering

void Phase6::turnOnShower() {
    // A random idle would otherwise break into the bathing animation; turnOffShower starts the
    // timer again through idleAfter.
    unschedule(&Phase6::Random_animation);
    Horse->setAnimation(kTrack, "Bathing", true);
    holdShower();
    Shower_Particles->setVisible(true);
    Shower_Particles->restart();
    Loop_Sound_Id = audio().playEffect("shower.mp3", true);
    // Washing runs on a timer, so holding the water still over a patch goes on cleaning it. Once
    // the task is done the shower is only for play.
    if (!Task_Done[Shower]) schedule(&Phase6::Shower_Tool, 0.05f);
}

void Phase6::holdShower() {
    Use_Items[Shower]->setPosition(Touch_Point + kHandleOffset);
    Shower_Particles->setPosition(Touch_Point + kNozzleOffset);
}

void Phase6::moveShower() {
    holdShower();
    // Moved only here and not in holdShower, so picking the shower up does not bring the water to
    // the horse before the finger moves.
    Water_Area->setPosition(Touch_Point + kWaterOffset);
}

void Phase6::turnOffShower() {
    audio().stopEffect(Loop_Sound_Id);
    unschedule(&Phase6::Shower_Tool);
    idleAfter({"Idle", "Idle_EB"});
    Water_Area->setPosition(kParked);
    Shower_Particles->setPosition(kParked);
    Shower_Particles->stop();
}

void Phase6::Shower_Tool() {
    for (int i = 0; i < std::ssize(kMud); ++i) {
        // The marker's position is in the skeleton's space and shifts with the animation, so it is
        // converted afresh on every tick.
        const Vec2 spot = Horse->toParent().apply(Dirt_Sprites[i]->position());
        if (Dirt_Alpha[i] > 0 && Water_Area->contains(spot)) return washOff(i, spot);
    }
}

void Phase6::washOff(int index, Vec2 spot) {
    advanceBar(0.45f);
    // From an alpha of 1 this takes about 45 ticks of 0.05 seconds, a little over two seconds for
    // each patch.
    Dirt_Alpha[index] = worn(Dirt_Alpha[index], 0.02);
    Horse->setSlotAlpha(kMud[index].slot, Dirt_Alpha[index]);
    if (Dirt_Alpha[index] > 0) return;

    Particle_Layers[0]->ResetParticle(false, spot, 0.1f);
    if (!allGone(Dirt_Alpha)) return;
    hideCaption();
    expectChecklist();
    // Has to happen here: finishDragTask clears Current_Tool, so onTouchEnded will no longer know
    // that the shower was running.
    turnOffShower();
    finishDragTask();
    scheduleOnce(&Phase6::Phase_Complete, 0.5f);
}

}  // namespace game
