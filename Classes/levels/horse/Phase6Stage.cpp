// The horse and the cart, which take turns on the stage, and the horse's moods.

#include "Classes/levels/horse/Phase6.h"

namespace game {
namespace {

constexpr float kSadPeriod = 1.66f;
constexpr float kHappyPeriod = 3.66f;

/// The broken near wheels have a picture of another shape, which stands lower than those that replace it.
constexpr Vec2 kBrokenWheelsPlace{463, 315};
constexpr Vec2 kWheelsPlace{466, 475};
// The design fitted when the jigsaw is solved, before a tyre is chosen. It goes through the same
// name patterns as the others, giving p6_DownTyre0.png and p6_UpTyre0.png.
constexpr int kRepairedWheel = 0;

constexpr const char* kPraises[] = {"Beautiful.mp3", "Fantastic One.mp3",    "Good.mp3",
                                    "I Love It.mp3", "Uuhh,Very Unique.mp3", "Wow.mp3"};

std::string farWheels(int design) { return format("p6_DownTyre%d.png", design); }
std::string nearWheels(int design) { return format("p6_UpTyre%d.png", design); }

}  // namespace

void Phase6::buildHorse() {
    Horse = add(Skeleton::create("Horse_Final.json", "Horse_Final.atlas"), {.at = {458, 127}, .z = 5});
    Horse->setAnimation(kTrack, "Idle_Sad");
    schedule(&Phase6::Sad_animation, kSadPeriod);
    Horse_Shadow = createSprite(*this, "p6_CharShadow.png", {529, 197});
    // Has to follow the creation of the skeleton, since it sets slot alphas and attaches the mud
    // markers to bones.
    dishevelHorse();
}

void Phase6::buildCart() {
    // The parts are built from the far wheels forward, with the body between the two pairs. No
    // call here gives a z, so keep the order. Both flyers have scale 0 and stay unseen until a
    // tyre is chosen.
    Tyre_Flyer_Lower = add(Sprite::create(farWheels(1)), {.at = kBrokenWheelsPlace, .scale = 0});
    Wheel_Lower = createSprite(*this, "p6_DownTyre10.png", {467, 478});
    Cart_Body = createSprite(*this, "p6_CartBody2.png", {465, 475});
    Wheel_Upper = createSprite(*this, "p6_UpTyre10.png", kBrokenWheelsPlace);
    Tyre_Flyer_Upper = add(Sprite::create(nearWheels(1)), {.at = kBrokenWheelsPlace, .scale = 0});
}

void Phase6::Cart_replace() {
    // Depends on the order of the tool values: everything up to Wheel shows the cart, everything
    // after it the horse.
    Cart_Showing = Current_Tool <= Wheel;
    if (Cart_Showing) audio().stopEffect(Horse_Sound_Id);
    Horse->setVisible(!Cart_Showing);
    Horse_Shadow->setVisible(!Cart_Showing);
    // The flyers are left out because they are at scale 0 except during a flight.
    for (const auto& part : {Wheel_Lower, Wheel_Upper, Cart_Body}) part->setVisible(Cart_Showing);
}

// The wheels

void Phase6::fitWheels(int design) {
    Wheel_Lower->setPicture(farWheels(design));
    Wheel_Upper->setPicture(nearWheels(design));
    // Makes a difference only the first time, when the broken wheels give way; later calls set the
    // same place again.
    Wheel_Upper->setPosition(kWheelsPlace);
}

void Phase6::Jigsaw_done() {
    // The overlay calls this just before it removes itself. Task_Done[Wheel] stays unset until a
    // tyre is chosen, so the item hops below to draw the player back to it.
    Jigsaw_Solved = true;
    fitWheels(kRepairedWheel);
    Particle_Layers[0]->ResetParticle(false, {292, 358}, 0.5f);
    Particle_Layers[1]->ResetParticle1(false, {637, 366}, 0.5f);
    Tool_Items[Wheel]->run(sequence(wait(0.5f), jumpBy({}, 20, 2, 0.6f)));
}

void Phase6::flyWheelsFrom(Vec2 thumbnail) {
    Tyre_Flyer_Lower->setPicture(farWheels(Chosen_Tyre));
    Tyre_Flyer_Upper->setPicture(nearWheels(Chosen_Tyre));
    for (const auto& flyer : {Tyre_Flyer_Lower, Tyre_Flyer_Upper}) {
        flyer->setPosition(thumbnail);
        // Grows from 0 to 1 on the way, then vanishes in a hundredth of a second, just as
        // Slot_Change puts the same design on the cart.
        flyer->run(sequence(together(moveTo(kWheelsPlace, 0.3f), scaleTo(1, 0.3f)), scaleTo(0, 0.01f)));
    }
    // Equal to the flight time above; change both together, or the wheels change before or after
    // the flyers land.
    scheduleOnce(&Phase6::Slot_Change, 0.3f);
}

void Phase6::Slot_Change() {
    // Ends the lock that Tyre_Thumb took.
    Tap_Reset();
    fitWheels(Chosen_Tyre);
    Particle_Layers[0]->ResetParticle(false, {290, 362}, 0.1f);
    Particle_Layers[1]->ResetParticle1(false, {638, 365}, 0.1f);
    audio().playEffect("Sparkle 1.mp3");
    run(sequence(wait(0.3f), call([this] { say(randomOf(kPraises), 4.0f); })));
}

// Moods

void Phase6::Sad_animation() {
    const int draw = randomBetween(1, 10);
    // Of the draws 1 to 10, the four 3, 6, 7 and 9 queue the variant behind the current animation;
    // the other six restart the plain one.
    if (draw % 3 == 0 || draw % 7 == 0) {
        Horse->addAnimation(kTrack, "Idle_Sad_EB");
    } else {
        Horse->setAnimation(kTrack, "Idle_Sad");
    }
}

void Phase6::idleAfter(const std::vector<std::string>& animations) {
    playAnimations(*Horse, animations);
    // Restarts the period, so the next random animation comes a full 3.66 seconds later and not in
    // the middle of the ones just begun.
    unschedule(&Phase6::Random_animation);
    schedule(&Phase6::Random_animation, kHappyPeriod);
}

void Phase6::Random_animation() {
    const int draw = randomBetween(1, 10);
    // Draws 1, 2, 5, 7 and 10 give a plain idle pair; the other five go on to the switch, where
    // each case has one chance in three, or one in six overall.
    if (draw % 3 != 0 && draw % 4 != 0) {
        if (coinToss()) return queueAnimations(*Horse, {"Idle", "Idle_EB"});
        return queueAnimations(*Horse, {"Idle_EB", "Idle"});
    }
    switch (randomBetween(1, 3)) {
        case 1: return queueAnimations(*Horse, {"LookAround", "Idle_EB"});
        case 2: return frolic({"Idle_2", "Idle"}, "horse_idle 2.mp3");
        default: return frolic({"Idle_3", "Idle_EB"}, "horse_idle_4.mp3");
    }
}

void Phase6::frolic(const std::vector<std::string>& animations, const char* sound) {
    playAnimations(*Horse, animations);
    // The timer goes on while the cart hides the horse, so the sound is tied to visibility. The id
    // is kept for Cart_replace, which stops the sound when the horse leaves the stage.
    if (Horse->isVisible()) Horse_Sound_Id = audio().playEffect(sound);
}

}  // namespace game
