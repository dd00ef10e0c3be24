/*
 * Shows the princess, changes her clothes and plays her reactions. putOn records the choice at
 * once and sends a picture flying to her; when the flight time is over, Slot_Change dresses her,
 * shows the sparkle, and sets off the reaction and the praise. takeOff skips all this and works
 * immediately. Slot_Change reads Current_Category, so that must not change during a flight.
 */
#include <algorithm>

#include "Classes/levels/dressup/Dressup_View.h"

namespace game {
namespace {

// Times both the flight and the call of Slot_Change, so that her clothes change as the picture
// lands.
constexpr float kFlightSeconds = 0.3f;
constexpr float kIdleSeconds = 4.0f;

/// How an item of a category gets onto her.
struct Arrival {
    const char* picture;  ///< what flies, without the item's number
    const char* beforeFirstFlight;
    Vec2 landing;
    Vec2 sparkle;
    const char* sound;
};
// Looked up by category, so the rows have to keep the order of the category values.
constexpr ByCategory<Arrival> kArrivals{{{
    {"Dressup_Use_Dress", "Dressup_Use_Dress0.png", {473, 436}, {469, 637}, "Sparkle 1.mp3"},
    {"Dressup_Use_Crown", "Dressup_Use_Crown0.png", {481, 951}, {481, 951}, "Sparkle 2.mp3"},
    {"Dressup_Use_Glove", "Dressup_Use_Glove1.png", {468, 656}, {468, 656}, "Sparkle 3.mp3"},
    {"Dressup_Thumb_Shoes", "Dressup_Use_Shoes1.png", {469, 179}, {459, 176}, "Sparkle 4.mp3"},
    {"Dressup_Use_Earring", "Dressup_Use_Earring1.png", {482, 865}, {482, 865}, "Sparkle 1.mp3"},
    {"Dressup_Use_Neckless", "Dressup_Use_Neckless1.png", {478, 784}, {478, 784}, "Sparkle 2.mp3"},
}}};

constexpr const char* kPraise[] = {"Beautiful.mp3", "Fantastic One.mp3",    "Good.mp3",
                                   "I Love It.mp3", "Uuhh,Very Unique.mp3", "Wow.mp3"};

struct Reaction {
    std::vector<std::string> animations;
    float seconds;
    std::string sound = {};
};

Reaction reactionTo(Category category) {
    if (coinToss()) return {{"Laughing", "Idle"}, 1.9f, "girl_dressup_laughing.mp3"};
    switch (category) {
        case kDress: return {{"Wear_Dress", "Idle"}, 2.2f};
        case kCrown: return {{"Wear_Crown", "Idle"}, 2.4f};
        case kGloves: return {{"Wear_Gloves", "Idle"}, 2.4f};
        case kEarrings: return {{"Wear_Ear_rings", "Idle"}, 2.4f};
        // Shoes and necklaces have no animation of their own. After the first toss they laugh half
        // of the time, and each of the two happy variants gets a quarter.
        default:
            return coinToss() ? Reaction{{"Happy", "Idle_EB"}, 2.1f} : Reaction{{"Happy_EB", "Idle"}, 2.1f};
    }
}

void markAsWorn(Node& thumbnail) { thumbnail.run(sequence(wait(0.2f), SubPanel::wiggle())); }

}  // namespace

void Dressup_View::addPrincess() {
    Girl = add(createPrincess(), {.at = {489, 73}, .z = 5});
    playAnimations(*Girl, {"Idle", "Idle_EB"});
    PrintAllSlots(*Girl);
    Maintain_Dress();
    Girl->add(Sprite::create("ph4_v1_sahdow.png"), {.at = {-10, 100}, .scale = 2, .z = -1, .opacity = 150});
    schedule(&Dressup_View::Random_animation, kIdleSeconds);

    for (const Category category : {kCrown, kGloves, kShoes, kEarrings, kNecklace, kDress}) {
        Item_Use[category] = createSprite(*this, kArrivals[category].beforeFirstFlight, kParked, 10);
    }
    particle_EventComplete =
        add(ParticleSystem::create("ToolCompleteParticle.plist"), {.z = 10, .visible = false});
    particle_EventComplete->setGlobalZOrder(15);
    add(Sprite::create("Dressup_Body2.png"), {.at = {452, 582}, .scale = {1.1f, 1}, .z = -100});
}

// She is created in the clothes of the last visit, whose thumbnails must show it too.
void Dressup_View::Maintain_Dress() {
    for (const Category category : kCategories) {
        // An item number of 0 means that nothing is worn in the category, so there is no thumbnail
        // to mark.
        if (const int item = selectedItem(category)) markAsWorn(*subPanel_.thumbnail(category, item));
    }
}

void Dressup_View::putOn(Category category, MenuItem& thumbnail) {
    selectedItem(category) = thumbnail.tag();
    Category_Used[category] = true;
    // Stays locked until Slot_Change. A tap on another category during the flight would change
    // Current_Category, and the wrong slot would be dressed on landing.
    isTapLocked = true;
    markAsWorn(thumbnail);

    const Arrival& arrival = kArrivals[category];
    Sprite& flyer = *Item_Use[category];
    // The tag is the item's number: crown 3 flies as Dressup_Use_Crown3.png.
    flyer.setPicture(format("%s%d.png", arrival.picture, thumbnail.tag()));
    flyer.setPosition(SubPanel::placeOf(thumbnail));
    // A flight ends at scale 0, which hides the picture where it landed. The next flight therefore
    // grows it back to full size on the way.
    flyer.run(sequence(together(moveTo(arrival.landing, kFlightSeconds), scaleTo(1, kFlightSeconds)),
                       scaleTo(0, 0.01f)));
    scheduleOnce(&Dressup_View::Slot_Change, kFlightSeconds);
}

void Dressup_View::takeOff(Category category) {
    // Writing 0 first makes wearSelected clear the slot. Category_Used is left as it is, so the
    // checklist keeps its tick.
    selectedItem(category) = 0;
    wearSelected(*Girl, category);
    particle_EventComplete->setVisible(false);
    particle_EventComplete->stop();
}

void Dressup_View::Slot_Change() {
    Tap_Reset();
    wearSelected(*Girl, Current_Category);

    audio().playEffect(kArrivals[Current_Category].sound);
    particle_EventComplete->setPosition(kArrivals[Current_Category].sparkle);
    particle_EventComplete->setVisible(true);
    particle_EventComplete->restart();

    Happy_Animation();
    scheduleOnce(&Dressup_View::Appricaition, 0.3f);
    const bool allUsed = std::ranges::all_of(Category_Used.values, std::identity{});
    // With five of the six categories used, nothing happens here. The sixth calls offerDone, which
    // marks Background, so later changes do not offer it again.
    if (allUsed && Background->opacity() == kNormal) offerDone();
}

void Dressup_View::Happy_Animation() {
    // A change of clothes during a reaction still shows on her, but does not start a second
    // reaction over the first.
    if (isHappyPlaying) return;
    isHappyPlaying = true;
    const Reaction reaction = reactionTo(Current_Category);
    playAnimations(*Girl, reaction.animations);
    audio().playEffect(reaction.sound);
    scheduleOnce(&Dressup_View::reset_happy, reaction.seconds);

    // Restarting the timer puts the next idle move a full 4 seconds after the reaction starts. The
    // longest reaction takes 2.4 seconds, so it is over by then.
    unschedule(&Dressup_View::Random_animation);
    schedule(&Dressup_View::Random_animation, kIdleSeconds);
}

void Dressup_View::Random_animation() {
    using Pair = std::vector<std::string>;
    const int draw = randomBetween(1, 21);
    // From 1 to 21, the multiples of 4 (4, 8, 12, 16, 20) and of 7 (7, 14, 21) choose a sideways
    // idle. With both ends included, that is 8 draws out of 21.
    if (draw % 4 == 0 || draw % 7 == 0) {
        queueAnimations(*Girl, coinToss() ? Pair{"Idle_Right", "Idle"} : Pair{"Idle_Left", "Idle_EB"});
    } else {
        queueAnimations(*Girl, coinToss() ? Pair{"Idle", "Idle_EB"} : Pair{"Idle_EB", "Idle"});
    }
}

void Dressup_View::Appricaition() {
    // Praise that finds the voice busy is dropped, not kept for later.
    if (isVocalPlaying) return;
    lockVoice(4.0f);
    audio().playEffect(randomOf(kPraise));
}

}  // namespace game
