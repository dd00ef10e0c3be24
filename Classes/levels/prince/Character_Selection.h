#pragma once

#include <array>

#include "Classes/levels/dressup/PhotoFrame.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The first scene of level 7: three princes on a carousel. A tap on the one at the front chooses him, with
/// his own clothes, and leads to his dressing room. Its scene owns it.
class Character_Selection : public Screen<Character_Selection> {
public:
    void View_Start() override;

private:
    static constexpr int kPrinceCount = 3;

    void init() override;
    void addPrince(int index);
    void playIntroSpin();
    void StartTouch();
    Photo photograph();

    void onTouchBegan() override;
    void onTouchEnded() override;
    void onBackKey() override;
    bool isBlocked() const { return isStatingScreen || Is_Busy || Frame_IsOpen; }
    void turn(int direction);
    void choose(int index);
    void Navigate();

    /// Also the lock that keeps a pick away for the first moments.
    Handle<Sprite> Background;
    Handle<Sprite> Btn_Menu, Btn_Camera, Btn_Next, Btn_Prev;
    std::array<Handle<Sprite>, kPrinceCount> Princes, Prince_Shadows, Name_Plates;
    std::array<Handle<Label>, kPrinceCount> Name_Labels;
    Handle<ParticleSetup> select_particle;
    PhotoFrame photoFrame_;

    /// The prince at the front, from 1.
    int Centre_Prince = 2;
    /// The intro is playing.
    bool Is_Busy = false;
    bool Frame_IsOpen = false;
};

}  // namespace game
