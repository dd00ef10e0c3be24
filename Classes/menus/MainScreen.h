#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The home screen: the title, the princess and her horse, Play, and the sound, share and language buttons.
/// Building it starts a new play-through, so it takes off the clothes chosen in the last.
class MainScreen : public Screen<MainScreen> {
private:
    // Building and the intro (MainScreen.cpp)
    void init() override;
    void buildScenery();
    void buildTitle();
    void buildButtons();
    void buildButterflies();
    void Start_Vocal() override;
    void Title_Change();
    void ShowPopup();
    void ButtonIdelEffect();
    void Reset_TempTouch() { settingsLocked_ = false; }

    // The horse and the girl (MainScreenCast.cpp)
    void buildCast();
    void Horse_Action();
    void Random_animation();
    void RandomanimationGirl1();
    void Tap_Reset() { tapLocked_ = false; }
    bool castTouched() const;
    void greetPlayer();

    // Taps and the Back key (MainScreenInput.cpp)
    void onTouchBegan() override;
    void onBackKey() override;
    void openLanguagePicker();
    void play();
    void ReplaceScene();
    void bounceTitle();
    void ActionOnSettingPanel(MenuItem& sender);
    void applyMusicSwitch();
    void applyEffectsSwitch();
    void share();
    bool isBusy() const { return background_->hasActions(); }
    void beBusyFor(float seconds) { background_->run(wait(seconds)); }
    bool isSharing() const { return shareButton_->opacity() == kMarked; }

    enum SettingTag { kMusicTag = 1001, kEffectsTag, kShareTag };

    Handle<Sprite> background_;
    Handle<Skeleton> horse_;
    Handle<Skeleton> girl_;
    Handle<Sprite> englishTitle_;
    std::vector<Handle<Sprite>> composedTitle_;
    Handle<Sprite> Play_Button;
    Handle<Sprite> languageButton_;
    Handle<Menu> settingsMenu_;
    Handle<MenuItem> effectsButton_;
    Handle<MenuItem> musicButton_;
    Handle<MenuItem> shareButton_;
    Handle<ParticleSystem> Sound_Particle;
    Handle<Node> languagePicker_;
    SoundId voiceId_ = 0;
    bool tapLocked_ = true;
    bool settingsLocked_ = true;
};

}  // namespace game
