/*
 * Runs a sorting game in which the front item of a queue of three is swiped towards the side where
 * the box of its type stands. onTouchBegan() arms a swipe and onTouchMoved() judges it once it is
 * long enough, calling ActiononMove() or rejectSwipe(). A correct swipe moves the queue up, draws
 * a new item for the back and opens a box if that type has none yet. Queue_Type, Queue_Picture and
 * Queue_Item share one index, the place in the queue, and must change together.
 */
#include "Classes/levels/timed/Phase4.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr SqueezedGame::Rules kRules{.level = 4,
                                     .backdrop = "p4_ipad.png",
                                     .voices = {0.3f, 3.3f, "Let's short it out.mp3", 1.54f},
                                     .countdown = {0, 0},
                                     .barDelay = 2.8f,
                                     .barSeconds = 35,
                                     .target = 30,
                                     .scoreSize = 35};

// Even slots are on the left and odd ones on the right. onTouchMoved() relies on this to tell the
// correct side, so keep the pairs in order.
constexpr Vec2 kSlotPlaces[] = {{140, 194}, {630, 194}, {140, 465}, {630, 465}, {140, 717}, {630, 717}};
constexpr Vec2 Queue_Pos[] = {{384, 164}, {384, 450}, {384, 730}};
constexpr int kFront = 0, kMiddle = 1, kBack = 2;

constexpr int kTypeCount = 6;
// By type, less one: type 3 has 10 pictures.
constexpr int kPictureCounts[kTypeCount] = {5, 6, 10, 6, 6, 10};
constexpr int kTypeNeverTwiceRunning = 2;

constexpr float kSwipeDistance = 20;
constexpr int kSortsPerPraise = 4;

constexpr const char* kPraise[] = {"Great.mp3", "Good.mp3",      "Good Job.mp3",
                                   "Smart.mp3", "Very Good.mp3", "Superb.mp3"};
constexpr const char* kCorrections[] = {"Incorrect.mp3", "Not that one.mp3", "That's Incorrect.mp3",
                                        "That's Wrong.mp3"};

int drawType() { return randomBetween(1, kTypeCount); }

int drawPicture(int type) { return randomBetween(1, kPictureCounts[type - 1]); }

}  // namespace

Phase4::Phase4() : Screen(kRules) {}

void Phase4::init() {
    announceScreen("ZKVD : ArrangeView");
    SqueezedGame::init();
    particles_ = add(ParticleSetup::create(), {.z = 10000});
    Background->run(wait(3.0f));  // touches are ignored while the backdrop is busy
    Create_PlayArea();
}

void Phase4::Create_PlayArea() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Box_Sprite[slot] = add(Sprite::create(), {.at = kSlotPlaces[slot], .visible = false});
    }
    random_array_set(0);
    random_array_set(1);
    random_array_check();
    openBox(0);
    openBox(1);

    const int first = randomBelow(2);
    // Only types whose boxes are already open. If first is 1, the queue holds the types of boxes
    // 1, 0 and 1.
    Queue_Type = {Box_Type[first], Box_Type[1 - first], Box_Type[first]};
    for (int place = kFront; place <= kBack; ++place) {
        Queue_Picture[place] = drawPicture(Queue_Type[place]);
        Queue_Item[place] = createSprite(*this, pictureAt(place), Queue_Pos[place]);
    }
    Sprite& front = *Queue_Item[kFront];
    // A child of the front sprite, so it follows that sprite's slides and pulses. It need not be
    // moved to another, because sprites keep their places.
    Red_Twin = front.add(Sprite::create(), {.at = front.size().centre(), .visible = false});
}

void Phase4::random_array_set(int slot) { Box_Type[slot] = drawType(); }

// Two boxes of one type would leave slotOf() finding only the first. Later boxes open only for
// types without one, so the six types never need more than the six slots.
void Phase4::random_array_check() {
    while (Box_Type[0] == Box_Type[1]) random_array_set(1);
}

void Phase4::openBox(int slot) {
    Box_Sprite[slot]->setPicture(format("p4_Box_%d.png", Box_Type[slot]));
    Box_Sprite[slot]->setVisible(true);
}

// Gives kSlotCount when no box of that type is open, which ActiononMove() uses as its test.
int Phase4::slotOf(int type) const {
    return static_cast<int>(std::ranges::find(Box_Type, type) - Box_Type.begin());
}

// Type 3 with picture 7 and the look "RedItem" gives p4_Box3_RedItem7.png.
std::string Phase4::pictureAt(int place, const char* look) const {
    return format("p4_Box%d_%s%d.png", Queue_Type[place], look, Queue_Picture[place]);
}

void Phase4::celebrate() { particles_->ResetParticle(true, kCentre, 0.5f); }

bool Phase4::isQueueTouched() const {
    return std::ranges::any_of(Queue_Item, [this](const auto& item) { return touched(item); });
}

void Phase4::onTouchBegan() {
    Swipe_Start = Touch_Point;
    if (isCovered() || !hasCountedDown() || Background->hasActions()) return;
    // Touching any of the three items arms the swipe, though it is the front one that gets sorted.
    Swipe_Armed = isQueueTouched();
    if (!Swipe_Armed) checkMenuButton();
}

void Phase4::onTouchMoved() {
    const float across = Touch_Point.x - Swipe_Start.x;
    if (isCovered() || !Swipe_Armed || std::abs(across) <= kSwipeDistance) return;
    if (Queue_Item[kFront]->hasActions()) return;  // the swipe stays armed until the book is at rest

    // Disarmed before the judgement, so one touch sorts one item at most.
    Swipe_Armed = false;
    if (!isQueueTouched()) return;
    const bool boxIsOnTheRight = slotOf(Queue_Type[kFront]) % 2 == 1;
    // Correct when both are right or both are left. For a box in slot 3, a swipe from x = 384 to
    // 410 has across = 26 and is accepted; at 400 it would still be too short to judge.
    if (boxIsOnTheRight == (across > 0)) {
        ActiononMove();
    } else {
        rejectSwipe();
    }
}

void Phase4::ActiononMove() {
    ++Sort_Count;
    showCount();
    if (Sort_Count % kSortsPerPraise == 0) audio().playEffect(randomOf(kPraise));
    audio().playEffect("OBJECT MOVE.mp3");
    advanceQueue();
    // Tested after advanceQueue(), which has just drawn the back item. Its box thus opens while
    // two others are still ahead of it, and no item reaches the front without one.
    if (slotOf(Queue_Type[kBack]) == kSlotCount) {
        Box_Type[Open_BoxCount] = Queue_Type[kBack];
        // openBox() reads the type from Box_Type, so the line above has to come first.
        openBox(Open_BoxCount++);
    }
}

// Each sprite keeps its place in the queue: it takes over the book behind it and slides down from there.
void Phase4::advanceQueue() {
    // Goes from front to back, so each place copies the one behind it before that one is
    // overwritten. The slide also keeps the front item busy, and swipes wait until it ends.
    for (int place = kFront; place < kBack; ++place) {
        Queue_Type[place] = Queue_Type[place + 1];
        Queue_Picture[place] = Queue_Picture[place + 1];
        Queue_Item[place]->setPicture(pictureAt(place));
        Queue_Item[place]->setPosition(Queue_Pos[place + 1]);
        Queue_Item[place]->run(moveTo(Queue_Pos[place], 0.25f));
    }
    Random_Generation();
    Queue_Item[kBack]->setPicture(pictureAt(kBack));
}

void Phase4::Random_Generation() {
    // Ends quickly: of 43 pictures, the check rules out at most the two in front and those of one
    // type.
    do {
        Queue_Type[kBack] = drawType();
        Queue_Picture[kBack] = drawPicture(Queue_Type[kBack]);
    } while (!Random_Generation_Check());
}

bool Phase4::Random_Generation_Check() const {
    if (Queue_Type[kBack] == kTypeNeverTwiceRunning && Queue_Type[kMiddle] == kTypeNeverTwiceRunning)
        return false;
    // The names hold both type and picture number, so two items of one type may follow each other
    // if their pictures differ.
    return pictureAt(kBack) != pictureAt(kMiddle) && pictureAt(kBack) != pictureAt(kFront);
}

// Leaves the queue and the count as they are, so the same item has to be swiped again. The pulse
// keeps it busy, and no swipe is judged until it is over.
void Phase4::rejectSwipe() {
    audio().playEffect("Wrong Tap.mp3");
    Red_Twin->setPicture(pictureAt(kFront, "RedItem"));
    Red_Twin->run(sequence(show(), wait(0.9f), hide()));
    Queue_Item[kFront]->run(repeat(3, pulse(1.2f, 1, 0.15f)));
    audio().playEffect(randomOf(kCorrections));
}

}  // namespace game
