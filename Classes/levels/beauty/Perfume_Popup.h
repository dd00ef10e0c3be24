#pragma once

#include <array>

#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The cabinet where the player pours three jars into a bowl and ladles the mix into a spray bottle. It lies
/// over the beauty-care scene, hands the colour of the third jar over in `R1`, `G1`, `B1` and
/// `isPerfumeDone`, and removes itself.
class Perfume_Popup : public Screen<Perfume_Popup> {
public:
    void ClosePerfume();

private:
    static constexpr int kJars = 8;
    static constexpr int kPours = 3;
    /// Numbered from 1, like their pictures.
    template <int kLast>
    using Sprites = std::array<Handle<Sprite>, kLast + 1>;

    void init() override;
    void Start_Vocal() override;
    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override;

    void Create_PlayArea();
    Handle<Sprite> addPicture(const std::string& file, const Placement& placement);
    void addJar(int jar);
    void addBowlAndBottle();

    void pickJar(int jar);
    void pourJar(int jar);
    void putJarBack(int jar);
    void displayDrops();
    void dripDrops(int jar, Vec2 from, Vec2 to, float interval);

    void EnableLadder();
    bool isLadleFree() const;
    void pickLadle();
    void scoop();
    void displaySprayDrops();
    void Touch_End_MovingSprite(Node& sprite, Vec2 home);

    void hush();
    void RemovePerfumePopup();

    Handle<Layer> Content_Layer;
    Handle<ParticleSetup> prtclPerfume;
    Handle<HintAnimation> hntPerfume;
    /// While it is busy, neither a jar nor the ladle can be taken.
    Handle<Sprite> Popup_Panel;
    /// While it is busy, the ladle cannot be taken.
    Handle<Sprite> Dim_Background;
    Handle<Sprite> Close_Button;

    Sprites<kJars> Jar, Jar_Liquid, Jar_Cap, Jar_Shadow;
    Sprites<kPours> Added_Mark, Drop;
    Handle<Sprite> Bowl_Back, Bowl_Colour, Bowl_Front;
    Handle<Sprite> Ladle, Ladle_Liquid;
    Handle<Sprite> Spray_Front, Spray_Liquid, Spray_Cap;

    int Picked_Jar = 0;
    int Last_Jar = 0;
    /// The jar poured third, which gives the perfume its colour.
    int Colour_Jar = 0;
    /// Up to `kPours`, and one more once the ladle may be used.
    int Pour_Count = 0;
    bool isLadleHeld = false;
};

}  // namespace game
