/*
 * Sets up the fruit-cutting screen and handles its finger, its streak and its voices. View_Start()
 * shows the hearts and, 2.8 seconds later, Fruits_Start() unlocks the field and starts the two
 * throwing timers. The touch methods only keep Finger_Down and the streak up to date; the flying
 * sprites test the finger for themselves. Vocal_Busy and Praise_Wait keep praise and the bomb
 * warning apart.
 */
#include "Classes/levels/timed/Fruit_Crush_Game.h"

namespace game {
namespace {

constexpr SqueezedGame::Rules kRules{.level = 3,
                                     .backdrop = "p3_ipad.png",
                                     .voices = {0.3f, 3.3f, "Saw your cooking skills.mp3", 1.98f},
                                     .countdown = {},
                                     .barDelay = 3.0f,
                                     .barSeconds = 30,
                                     .target = 60,
                                     .scoreSize = 50};

constexpr int kHeartX[] = {247, 187, 127};  // in the order in which they are lost

constexpr const char* kPraise[] = {"Awesome.mp3",      "Good Job.mp3", "Good.mp3",   "Great.mp3",
                                   "Mind Blowing.mp3", "Smart.mp3",    "Superb.mp3", "Very Good.mp3"};

}  // namespace

Fruit_Crush_Game::Fruit_Crush_Game() : Screen(kRules) {}

void Fruit_Crush_Game::init() {
    SqueezedGame::init();
    Bomb_Flash = add(ParticleSystem::create("Bomb_Particle.plist"), {.z = 100});
    // One flash is kept for the whole play, silent until explode() moves it to a bomb and restarts
    // it.
    Bomb_Flash->stop();
    for (int life = 0; life < kLives; ++life) {
        Hearts[life] = add(Sprite::create("p3_Lifeheart2.png"),
                           {.at = {kHeartX[life], 905 + I5_Height}, .visible = false});
    }
    isTryPopupOpen.raise(*this);  // locks the play field and the menu button until the first throw is due
}

void Fruit_Crush_Game::View_Start() {
    SqueezedGame::View_Start();
    for (const auto& heart : Hearts) heart->setVisible(true);
    scheduleOnce(&Fruit_Crush_Game::Fruits_Start, 2.8f);
}

void Fruit_Crush_Game::Fruits_Start() {
    isTryPopupOpen.lower();
    // Five fruits are thrown for each bomb, since 4.0 / 0.8 = 5.
    schedule(&Fruit_Crush_Game::fruitsDroppingEffect, 0.8f);
    schedule(&Fruit_Crush_Game::BombDroppingEffect, 4.0f);
}

// Ends only the throwing. Whatever is already in the air flies on, because its flight runs as an
// action on the sprite itself.
void Fruit_Crush_Game::stopSpawning() {
    unschedule(&Fruit_Crush_Game::fruitsDroppingEffect);
    unschedule(&Fruit_Crush_Game::BombDroppingEffect);
}

void Fruit_Crush_Game::celebrate() {
    audio().playEffect("PARTICLE.mp3");
    add(ParticleSystem::createBurst("PhaseCompleteParticle.plist"), {.at = {384, 1024}, .z = 9990});
}

void Fruit_Crush_Game::onTouchBegan() {
    Finger_Down = !isCovered();
    if (!Finger_Down) return;
    // Each touch draws its own streak, so no line joins the end of one swipe to the start of the
    // next.
    Streak->removeWhenFaded();
    Streak = add(MotionStreak::create("streak_image.png", 0.25f, 5), {.z = 500});
    checkMenuButton();
}

void Fruit_Crush_Game::onTouchMoved() {
    if (!isCovered()) Streak->extendTo(Touch_Point);
}

void Fruit_Crush_Game::onTouchEnded() { Finger_Down = false; }

// Praise_Wait falls after 1.7 seconds and Vocal_Busy after 4. New praise needs both to be down,
// while the bomb warning needs only the first and can therefore speak sooner.
void Fruit_Crush_Game::praise() {
    if (Vocal_Busy || Praise_Wait) return;
    Vocal_Busy = Praise_Wait = true;
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset1, 1.7f);
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset, 4.0f);
    audio().playEffect(randomOf(kPraise));
}

void Fruit_Crush_Game::Bomb_Vocal() {
    if (Praise_Wait || Bomb_Warned) return;
    Vocal_Busy = Bomb_Warned = true;
    // Covers the pause of 0.5 seconds and the 2.0 seconds of the line, so that no praise starts
    // over it.
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset, 2.5f);
    run(sequence(wait(0.5f), SoundAction("Be careful with the bomb.mp3", 2.0f)));
}

}  // namespace game
