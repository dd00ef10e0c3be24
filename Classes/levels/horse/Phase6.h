#pragma once

#include <array>

#include "Classes/levels/dressup/Checklist.h"
#include "Classes/levels/dressup/PhotoFrame.h"
#include "Classes/levels/dressup/SubPanel.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/SkeletonSprite.h"
#include "engine/render/RenderTarget.h"

namespace game {

/// Level 6, horse care: five tasks in a fixed order, each with its own tool. The cart is wiped and its wheels
/// repaired; then the horse is combed, fed and showered. Its scene owns it.
class Phase6 : public Screen<Phase6> {
public:
    void View_Start() override;
    /// The jigsaw calls it when it is solved.
    void Jigsaw_done();

private:
    /// Each does the task of its number.
    enum Tool { NoTool, Cloth, Wheel, Comb, Food, Shower };
    static constexpr Tool kTools[] = {Cloth, Wheel, Comb, Food, Shower};
    template <class T>
    using ByTool = std::array<T, Shower + 1>;
    /// The others open a sub panel.
    static constexpr bool isDragged(Tool tool) { return tool % 2 == 1; }

    static constexpr int kJigsawTag = 1000;

    // Phase6.cpp: the scene, its buttons and its locks
    void init() override;
    void buildTopBar();
    void buildButterflies();
    void update();
    void Create_PlayArea();
    void buildChecklist();
    void buildProgressBar();
    void Start_Vocal() override;
    void onTouchBegan() override;
    void tapButton();
    void onBackKey() override;
    void Phase_Complete();
    void expectChecklist() { Input_Block = checklistDue_ = true; }
    void CheckedList_Open();
    Photo photograph();
    /// Hides every control for as long as the result lives.
    [[nodiscard]] ScopedHide Hide_all();
    void Hide_UI(int show);
    void Entry_Sound();
    /// Unless another line is still being said.
    void say(const char* line, float seconds);
    void lockTaps(float seconds);
    void Tap_Reset() { Tap_Lock = false; }
    void Vocal_Reset() { Voice_Lock = false; }
    void Reset_Sfx() { Sfx_Lock = false; }
    bool touchesLocked() const { return Input_Block || checklistDue_ || Tap_Lock || isJigsaw; }

    // Phase6Panel.cpp: the tools, the sub panels and the plate
    void buildTools();
    void buildSubPanel();
    void buildPlate();
    void pickTool(Tool tool);
    void refuseTool(Tool tool);
    void hideCaption();
    void openJigsaw();
    void openSubPanel();
    bool isCovered() const { return Input_Block || Frame_IsOpen; }
    void UpDown_main(MenuItem& sender);
    void Panel_Close(MenuItem& sender);
    void pressThumbnail(MenuItem& sender);
    void Tyre_Thumb(MenuItem& sender);
    void Food_Thumb(MenuItem& sender);
    void bringPlate();
    void sendPlateAway(float delay);

    // Phase6Stage.cpp: the cart and the horse
    void buildHorse();
    void buildCart();
    void Cart_replace();
    void fitWheels(int design);
    void flyWheelsFrom(Vec2 thumbnail);
    void Slot_Change();
    void Sad_animation();
    void Random_animation();
    /// Plays these at once, and starts the happy idling afresh.
    void idleAfter(const std::vector<std::string>& animations);
    void frolic(const std::vector<std::string>& animations, const char* sound);

    // Phase6Tasks.cpp: what the finger does with a tool
    void dishevelHorse();
    void layDust();
    void startDrag();
    void onTouchMoved() override;
    void onTouchEnded() override;
    void putToolBack();
    void Touch_End_MovingSprite(Node& moving, Node& home);
    void advanceBar(float percent);
    void finishDragTask();
    void playTaskSound(const char* file, float seconds);
    void moveCloth();
    void eraseDustUpTo(Vec2 Stroke_End);
    void finishWiping();
    void moveComb();
    void combOut(int index);
    void pickUpFruit();
    void moveFruit();
    void dropFruit();
    void turnOnShower();
    void holdShower();
    void moveShower();
    void turnOffShower();
    void Shower_Tool();
    void washOff(int index, Vec2 spot);

    ByTool<bool> Task_Done{};
    bool Jigsaw_Solved = false;
    Tool Current_Tool = NoTool;
    int Chosen_Tyre = 0;
    int Chosen_Fruit = 0;
    bool Cart_Showing = false;
    bool Fruit_Dragging = false;
    /// Whether the plate is at its place or on its way there.
    bool plateServed_ = false;
    std::array<float, 3> Hair_Alpha{1, 1, 1};
    std::array<float, 4> Dirt_Alpha{1, 1, 1, 1};
    std::vector<Vec2> Wipe_Points;
    Vec2 Stroke_Start;
    SoundId Loop_Sound_Id = 0;
    SoundId Horse_Sound_Id = 0;

    bool Tap_Lock = false;
    bool Voice_Lock = false;
    bool Sfx_Lock = false;
    /// The checklist is open, or about to be.
    bool Input_Block = false;
    /// The checklist is about to open. No drag may start meanwhile: the sheet would block its release.
    bool checklistDue_ = false;
    bool Frame_IsOpen = false;

    Handle<Sprite> Background, Grass;
    Handle<Sprite> Butterfly_1, Butterfly_2;
    Handle<Sprite> Btn_Menu, Btn_Camera, Btn_Next, Btn_Checklist;
    Handle<Sprite> Tool_Caption;
    Handle<HintAnimation> Hint_Layer;
    std::array<Handle<ParticleSetup>, 3> Particle_Layers;
    Handle<Sprite> Progress_Back;
    Handle<ProgressBar> Progress_Bar;

    Handle<Skeleton> Horse;
    Handle<Sprite> Horse_Shadow;
    std::array<Handle<SkeletonSprite>, 4> Dirt_Sprites;
    Handle<Sprite> Wheel_Lower, Cart_Body, Wheel_Upper, Tyre_Flyer_Lower, Tyre_Flyer_Upper;
    Handle<RenderTarget> Dust_Layer;
    /// Never shown: their boxes are the reach of the cloth or the comb, and of the water.
    Handle<Sprite> Brush_Probe, Water_Area;
    Handle<ParticleSystem> Shower_Particles;

    Handle<Sprite> Tool_Panel;
    ByTool<Handle<Sprite>> Tool_Items, Use_Items;
    Handle<Sprite> Plate, Plate_Fruit, Drag_Fruit;
    SubPanel subPanel_;
    Checklist checklist_;
    PhotoFrame photoFrame_;
};

}  // namespace game
