#pragma once

#include "Classes/levels/dressup/Checklist.h"
#include "Classes/levels/dressup/Outfit.h"
#include "Classes/levels/dressup/PhotoFrame.h"
#include "Classes/levels/dressup/SubPanel.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// Level 5: the princess tries on what the player picks from the six categories of her wardrobe. The choices
/// go straight into the globals that the photo shoot reads. Its scene owns it.
class Dressup_View : public Screen<Dressup_View> {
public:
    void View_Start() override;
    void Tap_Sound() override;

private:
    // The scene and its buttons: Dressup_View.cpp
    void init() override;
    void addTopBar();
    void addChecklist();
    void Start_Vocal() override;
    void onTouchBegan() override;
    void onBackKey() override;
    void press(Node& button, void (Dressup_View::*then)());
    void tapShare();
    void offerDone();
    void Done_Action();
    void CheckedList_Open() { checklist_.CheckedList_Open(); }
    /// The buttons and the wardrobe are back when the result goes out of scope.
    [[nodiscard]] ScopedHide Hide_all() const;
    Photo photograph();
    void Share_Action();
    void OtherButton_Sound();
    void lockTaps(float seconds);
    void lockVoice(float seconds);
    void Tap_Reset() { isTapLocked = false; }
    void Vocal_Reset() { isVocalPlaying = false; }
    bool isOverlayOpen() const { return isChecklistOpen || isPhotoOpen; }

    // The wardrobe: Dressup_ViewWardrobe.cpp
    void addWardrobe();
    void MainPanel_Thumb(MenuItem& sender);
    void prompt(MenuItem& categoryItem);
    void Panel_Close(MenuItem& sender);
    void UpDown_main(MenuItem& sender);
    void Dress_Thumb(MenuItem& sender) { tapThumbnail(kDress, sender); }
    void Crown_Thumb(MenuItem& sender) { tapThumbnail(kCrown, sender); }
    void Glove_Thumb(MenuItem& sender) { tapThumbnail(kGloves, sender); }
    void Shoes_Thumb(MenuItem& sender) { tapThumbnail(kShoes, sender); }
    void Earring_Thumb(MenuItem& sender) { tapThumbnail(kEarrings, sender); }
    void Neckless_Thumb(MenuItem& sender) { tapThumbnail(kNecklace, sender); }
    void tapThumbnail(Category category, MenuItem& sender);

    // The princess: Dressup_ViewPrincess.cpp
    void addPrincess();
    void Maintain_Dress();
    void putOn(Category category, MenuItem& thumbnail);
    void takeOff(Category category);
    void Slot_Change();
    void Happy_Animation();
    void reset_happy() { isHappyPlaying = false; }
    void Random_animation();
    void Appricaition();

    /// Its opacity is marked once every category has been used.
    Handle<Sprite> Background;
    /// Its opacity is marked once either exit has been taken.
    Handle<Sprite> Menu_Button;
    Handle<Sprite> Share_Button, Camera_Button, Next_Button, Done_Button, Checklist_Button;
    Handle<ParticleSetup> Particle_Layer;
    Checklist checklist_;
    PhotoFrame photoFrame_;

    Handle<Sprite> Main_Panel;
    Handle<Menu> Category_Menu;
    /// A button's opacity is marked until its prompt has been said.
    ByCategory<Handle<MenuItem>> Category_Item;
    ByCategory<bool> Category_Used;
    Category Current_Category = kDress;
    SubPanel subPanel_;
    SoundId Prompt_Sound_ID = 0;

    Handle<Skeleton> Girl;
    /// The pictures that fly from a thumbnail to her.
    ByCategory<Handle<Sprite>> Item_Use;
    Handle<ParticleSystem> particle_EventComplete;

    bool isTapLocked = true;
    bool isVocalPlaying = false;
    bool isHappyPlaying = false;
    /// Also while the checklist is about to open.
    bool isChecklistOpen = false;
    bool isPhotoOpen = false;
};

}  // namespace game
