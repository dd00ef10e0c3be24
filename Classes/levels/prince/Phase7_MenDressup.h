#pragma once

#include "Classes/levels/dressup/Checklist.h"
#include "Classes/levels/dressup/PhotoFrame.h"
#include "Classes/levels/prince/GarmentPanel.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The second scene of level 7: the chosen prince tries on five kinds of garment, and a slider recolours
/// them. The choices go straight into the globals that the photo shoot reads. Its scene owns it.
class Phase7_MenDressup : public Screen<Phase7_MenDressup> {
public:
    void Tap_Sound() override;

private:
    template <class T>
    using ByGarment = std::array<T, kGarmentCount>;

    // The scene, its buttons and its overlays: Phase7_MenDressup.cpp
    void init() override;
    void Create_PlayArea();
    Handle<Sprite> addButton(const std::string& file, Vec2 position);
    void addChecklist();
    void Start_Vocal() override;
    void onTouchBegan() override;
    void tapSceneButton();
    void onBackKey() override;
    void celebrateIfComplete();
    void CheckedList_Open() { checklist_.CheckedList_Open(); }

    // The wardrobe: Phase7_MenDressupWardrobe.cpp
    void addHueSlider();
    void addCategoryBar();
    void createSidePannel();
    void tapCategory();
    void tapPanel();
    void openPanel(Garment garment);
    void turnPage(Node& button, int direction);
    void closePanel();
    void pick(int item);
    void valueChanged();
    GarmentPanel& panel() const { return *Panel_Layer[Hue_Category]; }

    // The prince and his moods: Phase7_MenDressupPrince.cpp
    void addPrince();
    void putOn(Garment garment);
    void onTouchMoved() override { doEyeRotationMove(); }
    void onTouchEnded() override { doEyeRotationEnd(); }
    void doEyeRotationMove();
    void doEyeRotationEnd();
    void SadExpression() { showBriefly("Sad"); }
    void HappyExpression() { showBriefly("Happy"); }
    void NormalExpression() { Prince_Layer->showExpression("Normal"); }
    void showBriefly(const char* mood);
    void randomExpression();
    void AppreciationSnd();
    void resetTap();

    Handle<Sprite> Background, Btn_Next, Btn_Menu, Checklist_Button;
    /// Its opacity is marked while a photo is being taken.
    Handle<Sprite> Btn_Camera;
    Handle<ParticleSetup> P7prtcl;
    Checklist checklist_;
    PhotoFrame photoFrame_;
    bool Checklist_IsOpen = false;
    bool Frame_IsOpen = false;

    Handle<SlidingStrip> Category_Bar;
    Handle<Sprite> Category_BarPanel;
    ByGarment<Handle<Sprite>> Category_Btn;
    ByGarment<Handle<GarmentPanel>> Panel_Layer;
    Handle<Slider> Hue_Slider;
    /// One more than the garment whose panel is open, or 0 while the bar of categories has its place.
    int Open_Category = 0;
    /// The garment whose panel was opened last, which the slider recolours.
    Garment Hue_Category = kPrinceShirt;
    ByGarment<bool> Category_Picked{};
    bool Completion_Shown = false;

    Handle<LayeredPrince> Prince_Layer;
    /// Carries the wait between one sad face and the next.
    Handle<Node> Idle_TimerNode;
    SoundId Praise_SoundId = 0;
};

}  // namespace game
