// The princess's moods, which replace one another, and her eyes that follow the toothbrush.

#include <utility>

#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"

namespace game {
namespace {

/// The length of each of her mood animations.
constexpr float kBeat = 1.66f;
constexpr float kIdleSeconds = 9.96f;

struct IdleRoutine {
    const char* sound;
    std::vector<std::string> animations;
};

const IdleRoutine kIdleRoutines[] = {
    {"", {"Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle_EB"}},
    {"", {"Lookaround", "Idle", "Idle", "Idle_EB", "Idle", "Idle_EB"}},
    {"girl_dressup_happy.mp3", {"Happy_EB", "Happy", "Idle_EB", "Idle", "Idle", "Idle_EB"}},
};

// Each names a bone, its slot and, with ".png", a picture.
const std::string kLeftEye = "Eye_Ball_l";
const std::string kRightEye = "Eye_Ball_r";
/// The share of the way to the finger that an eyeball moves.
constexpr float kGaze = 0.017f;

Vec2 placeOf(const Skeleton& girl, const std::string& eye) {
    return girl.bone(eye).value_or(BonePose{}).worldPosition;
}

void shiftEye(PrincessSkeleton& girl, const std::string& eye, Vec2 shift) {
    girl.EyeRotation_setTexture(eye + ".png", eye, shift.x, shift.y);
}

}  // namespace

void Phase1_ReadyPrincess::stopIdling() {
    unschedule(&Self::IdelAnim);
    Face_Zone->stopActions();
}

// The idle and the teeth moods pass themselves, so that a repeat of theirs that is due keeps its time.
void Phase1_ReadyPrincess::cancelMoods(Mood keep) {
    Face_Zone->stopActions();
    for (const Mood mood : {&Self::sadAnim, &Self::IdelAnim, &Self::happyAnim, &Self::brushYellow}) {
        if (mood != keep) unschedule(mood);
    }
}

void Phase1_ReadyPrincess::staySad() { schedule(&Self::sadAnim, 10.0f); }

void Phase1_ReadyPrincess::sadAnim() {
    for (const auto mood : {&Self::IdelAnim, &Self::happyAnim, &Self::brushYellow}) unschedule(mood);
    playAnimations(*Girl, {"Sad", "Sad", "Sad_EB", "Sad", "Sad", "Sad_EB"});
    Girl->addAnimation(kTrack, "Sad", true);
}

void Phase1_ReadyPrincess::IdelAnim() {
    cancelMoods(&Self::IdelAnim);
    const IdleRoutine& routine = randomOf(kIdleRoutines);
    audio().playEffect(routine.sound);
    playAnimations(*Girl, routine.animations);
    Face_Zone->run(sequence(wait(kIdleSeconds), call(this, &Self::IdelAnim)));
}

void Phase1_ReadyPrincess::happyAnim() {
    cancelMoods();
    if (coinToss()) {
        rejoice("Laugh_EB", "girl_dressup_laughing.mp3");
    } else {
        rejoice("Happy_EB", "girl_dressup_happy.mp3");
    }
}

void Phase1_ReadyPrincess::rejoice(const char* animation, const char* sound) {
    Girl->clearTracks();
    audio().playEffect(sound);
    Girl->setAnimation(kTrack, animation, true);
    scheduleOnce(&Self::IdelAnim, kBeat);
}

void Phase1_ReadyPrincess::brushYellow() {
    cancelMoods(&Self::brushYellow);
    const std::string teeth = "Brush_time_Yellow";
    const std::string blink = "Brush_time_Yellow_EB";
    playAnimations(*Girl, {teeth, teeth, blink, teeth, teeth});
    Girl->addAnimation(kTrack, blink, true);
    scheduleOnce(&Self::brushYellow, 10.0f);
}

void Phase1_ReadyPrincess::Eye_Rotation_Began() {
    if (std::exchange(isEyeFollowing, true)) return;
    Eye_Left_Home = placeOf(*Girl, kLeftEye);
    Eye_Right_Home = placeOf(*Girl, kRightEye);
    schedule(&Self::Eye_Rotation_Move);
}

void Phase1_ReadyPrincess::Eye_Rotation_Move() {
    if (Girl->opacity() != kNormal) return;
    const Vec2 finger = Girl->fromWorld(Touch_Point);
    shiftEye(*Girl, kLeftEye, (finger - Eye_Left_Home) * kGaze);
    shiftEye(*Girl, kRightEye, (finger - Eye_Right_Home) * kGaze);
}

void Phase1_ReadyPrincess::Eye_Rotation_End() {
    if (!std::exchange(isEyeFollowing, false)) return;
    unschedule(&Self::Eye_Rotation_Move);
    shiftEye(*Girl, kLeftEye, {});
    shiftEye(*Girl, kRightEye, {});
}

}  // namespace game
