#pragma once

#include <array>

#include "Classes/levels/beauty/Perfume_Popup.h"
#include "Classes/levels/beauty/PrincessSkeleton.h"
#include "Classes/levels/dressup/Checklist.h"
#include "Classes/levels/dressup/PhotoFrame.h"

namespace game {

/// Level 1, the princess's beauty care: comb, toothbrush and water, towel, dress and perfume, in that order.
/// Its scene owns it. The tool panel, the tasks and her moods each have a source file of their own.
class Phase1_ReadyPrincess : public Screen<Phase1_ReadyPrincess> {
public:
    /// The number in a tool's picture, which is also the number of its task.
    enum ToolNumber {
        kNoTool,
        kComb,
        kBrush,
        kToothpaste,  ///< only a second picture of the toothbrush's place on the panel
        kTowel,
        kDress,
        kPerfume,
        kAllTasks,
        kGlass,  ///< it is brought in on a plate, not taken from the panel
    };

    void View_Start() override;

private:
    using Self = Phase1_ReadyPrincess;
    enum class CombSide { Right, Left };

    /// What is dragged is drawn above the finger, where the hand does not cover it.
    static constexpr Vec2 kLift{0, 120};
    static constexpr Vec2 kGlassPlace{473, 248};
    static constexpr Vec2 kPlateOffstage{1482, 180};
    static constexpr float kSmallestDress = 0.4f;

    // The scene
    void init() override;
    void Start_Vocal() override;
    void Tap_Sound() override;
    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override;
    void onBackKey() override;

    Handle<Sprite> addUpright(const std::string& file, Placement placement, float size = 1);
    void addPrincess();
    void addContactAreas();
    void addThingsInHand();
    void addRinsingThings();
    void addChecklist();

    bool isCovered() const;
    void offerTouchToButtons();
    void displayChar();
    void hideUI();
    void showUI();
    void OpenPerfume();
    void celebrate();
    void CheckedList_Open() { checklist_.CheckedList_Open(); }
    void show_Photo() { photoFrame_.show_Photo(); }

    // The tool panel
    void addToolPanel();
    void stockPanel(ToolNumber tool);
    void replaceTool(ToolNumber tool, const std::string& picture, Vec2 home);
    static Handle<Sprite> addLiquid(Node& bottle);
    /// Bottles the perfume that the popup has made.
    void update();
    void offerTouchToTools();
    void tapTool(ToolNumber tool);
    void hop(ToolNumber tool);
    void pickTool(ToolNumber tool);
    void pickToothbrush();
    void pickPerfume();
    void showHint(int number, float seconds);
    void introduce(int hint, const char* voice, bool& said);
    void takeInHand(ToolNumber tool, Node& picture);
    void sendHome(ToolNumber tool, Node& picture);
    void endStroke();
    void putDown(ToolNumber tool);
    void putBottleDown();

    // The tasks
    void useTool();
    bool isUnfinished(ToolNumber tool) const;
    bool rubs(const Node& tool, const Node& zone) const;
    void playRubSound(const char* file);
    void soundReset();
    void setProgressVisible(bool visible);
    void setProgress(float percent);
    void finishRubbing();
    void comb();
    void followComb();
    void finishCombing();
    void brush();
    void finishBrushing();
    void carryGlass();
    void rinse();
    void wipe();
    void finishWiping();
    void carryDress();
    void putDressOn(float seconds);
    /// Shows the old dress or the new one, with no fade.
    void settleDress();
    void spray();

    // Her moods and her eyes
    void stopIdling();
    using Mood = void (Phase1_ReadyPrincess::*)();
    /// Stops the idle actions and cancels the timers of the moods, but for `keep`.
    void cancelMoods(Mood keep = nullptr);
    void staySad();
    void sadAnim();
    void IdelAnim();
    void happyAnim();
    void rejoice(const char* animation, const char* sound);
    void brushYellow();
    void Eye_Rotation_Began();
    void Eye_Rotation_Move();
    void Eye_Rotation_End();

    Handle<Sprite> Background, Shadow;
    Handle<Sprite> Menu_Button, Camera_Button, Next_Button, Checklist_Button;
    Handle<ParticleSetup> P1_Prtcl;
    Handle<HintAnimation> hntP1;
    Handle<Perfume_Popup> P1_Perfume;
    Checklist checklist_;
    PhotoFrame photoFrame_;
    /// Also set while the checklist is about to open after the last task.
    bool isChecklistOpen = false;
    bool isPhotoOpen = false;

    Handle<PrincessSkeleton> Girl;
    Handle<Sprite> Crown_Drop, Mouth_Foam_Follower;
    bool isFullBodyView = false;
    bool Full_Body_Request = false;
    bool isEyeFollowing = false;
    Vec2 Eye_Left_Home, Eye_Right_Home;

    // Contact areas, never seen
    Handle<Sprite> Hair_Zone, Towel_Hit;
    /// Its actions are also the timer of the idle mood.
    Handle<Sprite> Face_Zone;
    /// Its opacity counts the strokes of the toothbrush.
    Handle<Sprite> Mouth_Foam;
    /// The head of the toothbrush. While it is busy, no tool can be picked.
    Handle<Sprite> Lock_Sprite;

    Handle<Layer> Tool_Panel;
    std::array<Handle<Sprite>, kPerfume + 1> Tool;
    Handle<Sprite> Tool_Liquid, Hint_Image, Progress_Back;
    Handle<ProgressBar> Progress_Bar;
    Handle<Sprite> Comb_In_Hand, Brush_In_Hand, Towel_In_Hand, Dress_In_Hand, Bottle_In_Hand, Bottle_Liquid;
    Handle<Sprite> Brush_Plate, Brush_Glass, Glass_Up, Water_Splash;
    Handle<ParticleSystem> Perfume_Spray;

    std::array<bool, kAllTasks + 1> Task_Done{};
    ToolNumber Current_Tool = kNoTool;
    /// From 0 to 1: how far the combing has come, and later the wiping.
    float Task_Counter = 0;
    float Bar_Percent = 0;
    bool isPerfumeFilled = false;
    bool Hair_Voice_Said = false, Teeth_Voice_Said = false, Face_Voice_Said = false, Dress_Voice_Said = false;

    // The stroke that is under way
    Vec2 Drag_From, Drag_To;
    CombSide Comb_Side = CombSide::Right;
    SoundId Rub_Sound_ID = 0;
    bool isRubSoundOn = false;
    bool isTowelAnimOn = false;
    bool isSprayed = false;
};

}  // namespace game
