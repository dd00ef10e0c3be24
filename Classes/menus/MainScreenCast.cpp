/*
 * Brings the horse and the girl onto the home screen and keeps them moving. Both slide in from the
 * sides, and the horse's arrival sets off the first neigh and the timers that keep drawing random
 * idles. A tap on either one restarts those timers around a greeting. The girl's idles are only
 * appended to her queue, while a greeting clears it first.
 */
#include "Classes/menus/MainScreen.h"

namespace game {
namespace {

constexpr float kGirlIdlePeriod = 2.66f;
constexpr Rect kHorseArea{0, 150, 220, 550};
constexpr Size kFingertip{10, 10};

/// Half of the time, a character does something livelier than standing and blinking.
bool feelsLively() {
    // Five of the ten draws pass: 3, 6 and 9 by the first test, 4 and 8 by the second.
    const int draw = randomBetween(1, 10);
    return draw % 3 == 0 || draw % 4 == 0;
}

}  // namespace

void MainScreen::buildCast() {
    horse_ = add(Skeleton::create("Horse_Final.json", "Horse_Final.atlas"),
                 {.at = {-442, 78}, .scale = {-1, 1}, .z = 5});
    horse_->setAnimation(kTrack, "Idle");
    // The horse goes from x -442 to 58 and arrives after 2.3 s, 0.1 s behind the girl. The call is
    // last in the chain, so the timers start once both are in place.
    horse_->run(sequence(wait(2.0f), moveBy({500, 0}, 0.3f), call(this, &MainScreen::Horse_Action)));

    girl_ = add(Skeleton::create("main2.json", "main2.atlas"), {.at = {956, 2}, .z = 5});
    girl_->setAnimation(kTrack, "Idle", true);
    girl_->run(sequence(wait(2.0f), moveBy({-600, 0}, 0.2f)));
    PrintAllAnimation(*girl_);
}

void MainScreen::Horse_Action() {
    playAnimations(*horse_, {"Neigh", "Bathing"});
    audio().playEffect("horse_neigh.mp3");
    playAnimations(*girl_, {"Idle", "Tap"});
    schedule(&MainScreen::Random_animation, 3.66f);
    schedule(&MainScreen::RandomanimationGirl1, kGirlIdlePeriod);
    scheduleOnce(&MainScreen::Tap_Reset, 3.66f);
}

void MainScreen::RandomanimationGirl1() {
    if (feelsLively()) {
        queueAnimations(*girl_, {"Lookaround", "Idle_EB"});
    } else if (coinToss()) {
        queueAnimations(*girl_, {"Idle_EB", "Idle"});
    } else {
        queueAnimations(*girl_, {"Idle", "Idle_EB"});
    }
}

// More is queued than one period plays, but one call in three starts afresh, which keeps the queue short.
void MainScreen::Random_animation() {
    if (!feelsLively()) {
        if (coinToss()) return queueAnimations(*horse_, {"Idle_EB", "Idle", "Idle_EB"});
        return queueAnimations(*horse_, {"Idle", "Idle_EB", "Idle"});
    }
    // Cases 2 and 3 clear the horse's queue, and case 1 adds to it. Half of the calls get here, so
    // 1/2 x 2/3 gives the one in three that starts afresh.
    switch (randomBetween(1, 3)) {
        case 1: queueAnimations(*horse_, {"LookAround", "Idle_EB", "Idle", "Idle_EB"}); break;
        case 2:
            playAnimations(*horse_, {"Idle_2", "Idle", "Idle_EB"});
            voiceId_ = audio().playEffect("horse_idle 2.mp3");
            break;
        default:
            playAnimations(*horse_, {"Idle_3", "Idle_EB", "Idle"});
            voiceId_ = audio().playEffect("horse_idle_4.mp3");
    }
}

bool MainScreen::castTouched() const {
    return kHorseArea.intersects(Rect::around(Touch_Point, kFingertip)) || touched(girl_);
}

void MainScreen::greetPlayer() {
    // Both timers are dropped and set again below, so that no idle of the old rhythm cuts into the
    // greeting: a horse idle may clear the tracks in the middle of the neigh.
    unschedule(&MainScreen::Random_animation);
    unschedule(&MainScreen::RandomanimationGirl1);
    tapLocked_ = true;
    scheduleOnce(&MainScreen::Tap_Reset, 3.5f);
    playAnimations(*horse_, {"Neigh", "Bathing", "Idle_EB"});
    audio().playEffect("horse_neigh.mp3");
    playAnimations(*girl_, {"Idle", "Tap", "Idle"});
    schedule(&MainScreen::Random_animation, 4.0f);
    schedule(&MainScreen::RandomanimationGirl1, kGirlIdlePeriod);
}

}  // namespace game
