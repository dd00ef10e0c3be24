#pragma once

#include <array>

#include "Classes/levels/timed/TimedGame.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// Level 2: notes rise in bubbles and score when they are tapped. It is lost early by idling or by tapping
/// three wrong notes, and it replays by counting down over the old play and then replacing itself.
class Phase2_Music : public Screen<Phase2_Music, TimedGame> {
public:
    void View_Start() override;

private:
    struct Lane {
        float Column_X, topX;
        int wrongOneIn;  ///< 0: never a wrong note
        void (Phase2_Music::*atTheTop)();
        void (Phase2_Music::*launchNext)();
    };
    static constexpr int kLaneCount = 8;
    static const Lane kLanes[kLaneCount];

    // Phase2_Music.cpp: the screen and the course of a play
    void init() override;
    void addTopBar();
    void onTouchBegan() override;
    void leaveByMenu();
    void onBackKey() override;
    void startProgress();
    void startUpdate() { schedule(&Phase2_Music::update); }
    void update();
    void stopSpawning() override { Background->stopActions(); }
    void checkFail() { finish(false); }
    void finish(bool won);
    void updatePlayAgain();
    void PlayAgainMusic();

    // Phase2_MusicBubbles.cpp: the bubbles and the score. Lanes count from 0.
    void createBubble();
    void launchBubble(int lane);
    /// A bubble waits below the window until its first launch gives it a note. A tall banner can squeeze
    /// the scene so far that the waiting bubbles come into the window; until then they take no tap.
    bool carriesNote(int lane) const;
    void missBubble(int lane);
    void popBubble(int lane);
    void addToScore(int points);

    void Ballon1_Move() { launchBubble(0); }
    void Ballon2_Move() { launchBubble(1); }
    void Ballon3_Move() { launchBubble(2); }
    void Ballon4_Move() { launchBubble(3); }
    void Ballon5_Move() { launchBubble(4); }
    void Ballon6_Move() { launchBubble(5); }
    void Ballon7_Move() { launchBubble(6); }
    void Ballon8_Move() { launchBubble(7); }

    void Score_Ballon1() { missBubble(0); }
    void Score_Ballon2() { missBubble(1); }
    void Score_Ballon3() { missBubble(2); }
    void Score_Ballon4() { missBubble(3); }
    void Score_Ballon5() { missBubble(4); }
    void Score_Ballon6() { missBubble(5); }
    void Score_Ballon7() { missBubble(6); }
    void Score_Ballon8() { missBubble(7); }

    Handle<ParticleSetup> particles_;
    Handle<Sprite> Bar_Star;
    Handle<Label> Target_Label;
    Handle<Label> Points_Label;
    Handle<Sprite> Blast;
    /// A bubble's tag is the number of its note, or 0 for the wrong one; a tapped bubble has scale 0.
    std::array<Handle<Sprite>, kLaneCount> Bubble;
    std::array<Handle<Sprite>, kLaneCount> Note;
    /// Stands in for the note for a moment after its bubble has burst.
    std::array<Handle<Sprite>, kLaneCount> Note_Copy;

    int Score = 0;
    int Wrong_Taps = 0;
    /// The bar's percentage at the last test for idling, and whether a bubble has been tapped since.
    int Checkpoint = 0;
    bool Tapped = false;
};

}  // namespace game
