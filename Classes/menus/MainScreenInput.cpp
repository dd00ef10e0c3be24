/*
 * Answers taps, the settings buttons and the Back key on the home screen. A touch is tried on the
 * language and play buttons, then on the cast and the title. Longer effects mark the screen busy,
 * and the language, title, share and Back paths give way while it is; play does not ask.
 */
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "Classes/toolkit/Capture.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

void MainScreen::onTouchBegan() {
    if (isMultiLanguagePopupOpen || isSharing()) return;
    if (touched(languageButton_)) {
        if (isBusy()) return;
        openLanguagePicker();
    } else if (touched(Play_Button)) {
        play();
    }

    if (castTouched() && !tapLocked_) {
        greetPlayer();
    } else if (touched(englishTitle_) && englishTitle_->isVisible() && !isBusy()) {
        bounceTitle();
    }
}

void MainScreen::openLanguagePicker() {
    demoClass::QEBPromotion_HideMoreButton();
    Tap_Sound();
    languageButton_->run(pulse(0.9f, 1, 0.2f));
    languagePicker_ = add(LanguageSelection::create(), {.z = 10000, .tag = 2000});
}

void MainScreen::play() {
    audio().stopEffect(voiceId_);
    // This must come before ReplaceScene is scheduled, or it would cancel that too. It also drops
    // a pending Touch_Enable, which could switch input on again before the scene changes.
    unscheduleAll();
    windDown();
    isMainScreen = false;
    demoClass::QEBPromotion_HideMoreButton();
    Play_Button->run(pulse(0.9f, 1, 0.2f));
    add(ParticleSetup::create(), {.z = 100})->ResetParticle(false, Play_Button->position(), 0);
    // The button's pulse takes two steps of 0.2 s, so the scene changes as it ends.
    scheduleOnce(&MainScreen::ReplaceScene, 0.4f);
}

void MainScreen::ReplaceScene() { leaveFor(LevelScreen::createScene, 1.5f); }

void MainScreen::bounceTitle() {
    Start_Vocal();
    beBusyFor(2.85f);
    englishTitle_->run(sequence(scaleTo(1.2f, 0.18f), scaleTo(0.8f, 0.15f), elasticOut(scaleTo(1, 0.5f))));
}

void MainScreen::ActionOnSettingPanel(MenuItem& sender) {
    if (isMultiLanguagePopupOpen || settingsLocked_) return;
    if (sender.tag() == kShareTag) return share();
    if (isSharing()) return;

    sender.run(pulse(0.9f));
    Tap_Sound();
    if (sender.tag() == kMusicTag) {
        // Flips 1 to 0 and 0 to 1, which works only while the switch holds one of the two.
        music = 1 - music;
        applyMusicSwitch();
    } else {
        effects = 1 - effects;
        applyEffectsSwitch();
    }
}

void MainScreen::applyMusicSwitch() {
    audio().setMusicVolume(music == 1 ? 1 : 0);
    music == 1 ? Sound_Particle->restart() : Sound_Particle->stop();
}

void MainScreen::applyEffectsSwitch() {
    audio().setEffectsVolume(effects == 1 ? 1 : 0);
    effectsButton_->setNormalPicture(effects == 1 ? "UI_micon.png" : "UI_micof.png");
}

void MainScreen::share() {
    demoClass::QEBPromotion_HideMoreButton();
    if (isBusy()) return;
    shareButton_->setOpacity(kMarked);
    shareButton_->run(sequence(pulse(0.9f), wait(2.8f), fadeTo(kNormal, 0)));
    beBusyFor(3.0f);
    Tap_Sound();

    const auto shot = [this] {
        // The menu and buttons are hidden until this lambda returns, which is after the picture is
        // drawn. As the hiding is done in here, a retake on a later frame hides them again.
        const ScopedHide hidden{settingsMenu_, languageButton_, Play_Button};
        return capture({this});
    };
    whenTaken(*this, shot, [](const Photo& photo) { photo.share(); });
}

void MainScreen::onBackKey() {
    if (isBusy()) return;
    beBusyFor(3.5f);
    if (isMultiLanguagePopupOpen) {
        languagePicker_->removeFromParent();
        demoClass::QEBPromotion_ShowHomeScreenPopup(true);
        demoClass::QEBPromotion_ShowMoreButton();
    } else {
        demoClass::getInstance();  // Back never quits: a child would press it by accident
    }
}

}  // namespace game
