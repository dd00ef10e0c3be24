#pragma once

#include <array>

#include "Classes/levels/timed/SqueezedGame.h"

namespace game {

/// Level 3: fruits and bombs are thrown up from below. A finger cuts a fruit into halves and each half into
/// quarters, for a point a cut; the third bomb that it touches loses the play.
class Fruit_Crush_Game : public Screen<Fruit_Crush_Game, SqueezedGame> {
public:
    Fruit_Crush_Game();
    void View_Start() override;

private:
    static constexpr int kLives = 3;

    // Fruit_Crush_Game.cpp: the screen, the finger and the voices
    void init() override;
    void Fruits_Start();
    void stopSpawning() override;
    int count() const override { return Cut_Count; }
    void celebrate() override;
    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override;
    void praise();
    void Bomb_Vocal();
    void Vocal_Reset() { Vocal_Busy = false; }
    void Vocal_Reset1() { Praise_Wait = false; }

    // Fruit_Crush_GameCuts.cpp: what flies, and what the finger does to it
    void fruitsDroppingEffect();
    void BombDroppingEffect();
    void throwUp(int number, float turn);
    bool isUnderFinger(const Sprite& sprite) const;
    void collectionChecking(Sprite& thrown);
    void collectionChecking1(Sprite& half);
    void explode(Sprite& bomb);
    void halve(Sprite& fruit);
    void splash(const std::string& particles, Vec2 position, int fruit);
    void countCut(Sprite& cut);

    std::array<Handle<Sprite>, kLives> Hearts;
    Handle<ParticleSystem> Bomb_Flash;
    Handle<MotionStreak> Streak;

    int Cut_Count = 0;
    int Bomb_Hits = 0;
    int Fruit_Number = 0;
    bool Finger_Down = false;
    /// A line is being spoken, so there is no praise.
    bool Vocal_Busy = false;
    /// Praise is being spoken, so the warning waits.
    bool Praise_Wait = false;
    bool Bomb_Warned = false;
};

}  // namespace game
