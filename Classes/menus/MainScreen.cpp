/*
 * Builds the home screen and times its entrance. Everything is created at once in init but starts
 * hidden, shrunk or at the edge, and delayed actions bring the parts in over about four and a half
 * seconds. Scheduled calls then add the voice, the popup with the music, and the idle throbbing of
 * the buttons. These delays depend on one another, so changing one entrance may mean moving the
 * calls that follow it.
 */
#include "Classes/menus/MainScreen.h"

namespace game {
namespace {

// Sets these globals, which outlive the scene, back to their starting values. The last three start
// from 7, not 0.
void takeOffClothes() {
    Selected_Dress = Selected_Crown = Selected_Glove = 0;
    Selected_Shoes = Selected_Earring = Selected_Neckless = 0;
    SelectedCrown = SelectedCoat = 0;
    SelectedShirt = SelectedPent = SelectedShoes = 7;
}

Vec2 nearTop(int x, int y) { return {x, y + I5_Height}; }

Action popTo(Scale scale) { return backOut(scaleTo(scale, 0.2f)); }

Action settleAt(Vec2 place) { return together(scaleTo(1, 0.2f), moveTo(place, 0.2f)); }

// Returns to 1, so it can be repeated or followed by other scaling without the size creeping.
Action throb() { return pulse(1.05f, 1, 0.15f); }

// Takes 4.0 + 0.3 + 0.2 = 4.5 seconds; init relies on this when it schedules ButtonIdelEffect.
Action bounceIn(float overshoot) {
    return sequence(wait(4.0f), bounceOut(scaleTo(overshoot, 0.3f)), scaleTo(1, 0.2f));
}

Placement waitingAtLeftEdge(int y, std::optional<int> tag = {}) {
    return {.at = {-63, y}, .tag = tag, .rotation = -100};
}

// The turn by 100 cancels the -100 of waitingAtLeftEdge, so the button arrives upright. With the
// wait it takes 4.5 seconds, like bounceIn.
Action rollIn(Vec2 place) {
    return sequence(wait(4.2f), together(rotateBy(100, 0.3f), jumpTo(place, 70, 1, 0.2f)));
}

}  // namespace

void MainScreen::init() {
    takeOffClothes();
    announceScreen("ZKVD : MainScreen");
    RunningPhase = kHomePhase;
    isMainScreen = true;
    isLevelScreen = false;

    buildScenery();
    buildCast();
    buildTitle();
    buildButtons();
    buildButterflies();
    // Comes after the building steps, when the background it is given exists.
    squeezeLayer(*background_);
    if (music == 0) applyMusicSwitch();
    if (effects == 0) applyEffectsSwitch();

    // Needs background_, since the wait runs on that sprite and isBusy() looks for it there.
    beBusyFor(3.0f);
    Touch_Method(5.0f);
    scheduleOnce(&MainScreen::Start_Vocal, 1.0f);
    scheduleOnce(&MainScreen::ShowPopup, 2.0f);
    // At 5 seconds the entrances, which end at 4.5, are over. Any earlier and two actions would
    // set the scale of the same button at once.
    scheduleOnce(&MainScreen::ButtonIdelEffect, 5.0f);
    // Unlocks the settings, which settingsLocked_ keeps locked from construction.
    scheduleOnce(&MainScreen::Reset_TempTouch, 5.0f);
}

void MainScreen::buildScenery() {
    background_ = createSprite(*this, "Mn_BG1.png", kCentre);
    createSprite(*this, "Mn_TreeBranch.png", {593, 874 + 1.3 * I5_Height});
    add(Sprite::create("Mn_cart.png"), {.at = {701, 535}, .scale = 0})->run(sequence(wait(1.7f), popTo(1)));
}

void MainScreen::buildTitle() {
    englishTitle_ = add(Sprite::create("title.png"), {.visible = false});
    // Keeps every piece in composedTitle_, so that Title_Change can hide them together.
    const auto piece = [this](const char* file, const Placement& placement, Action entrance) {
        composedTitle_.push_back(add(Sprite::create(file), placement));
        composedTitle_.back()->run(std::move(entrance));
    };
    piece("MN_titleBoard.png", {.at = kCentre, .scale = 0},
          sequence(wait(0.5f), popTo(2), elasticOut(scaleTo(1.65f, 0.2f)), popTo(1.75f), popTo(1.65f),
                   wait(0.1f), together(settleAt(nearTop(362, 860)), repeat(2, throb()))));
    // This piece starts enlarged rather than at scale 0, so it has to be invisible until its
    // entrance begins.
    piece("Main_zirvel.png", {.at = {489, 583}, .scale = 3, .visible = false},
          sequence(wait(0.3f), show(), wait(0.2f), popTo({1.6f, 1.5f}), popTo({1.7f, 1.6f}), wait(0.5f),
                   settleAt(nearTop(427, 908)), throb()));
    piece("Main_plendo.png", {.at = {410, 441}, .scale = 0},
          sequence(wait(0.8f), popTo(1.65f), popTo(1.5f), wait(0.2f), settleAt(nearTop(382, 827)), throb()));
    // The end of this entrance triggers Title_Change, so altering its length also moves the moment
    // at which the title is exchanged.
    piece("Main_druvane.png", {.at = {386, 393}, .scale = 0},
          sequence(wait(0.9f), popTo(2.1f), popTo(2), settleAt(nearTop(362, 797)), throb(),
                   call(this, &MainScreen::Title_Change)));
}

void MainScreen::buildButtons() {
    Play_Button = add(Sprite::create("MN_playBtn.png"), {.at = {675, 511}, .scale = 0});
    Play_Button->run(bounceIn(1.15f));
    // It flies far out of the window: the picker opens only while the button still waits at the edge.
    languageButton_ = add(Sprite::create("UI_multi.png"), waitingAtLeftEdge(743));
    languageButton_->run(rollIn(nearTop(57000, 863)));

    settingsMenu_ = add(Menu::create(), {.z = 50});
    const auto setting = [this](const char* file, const Placement& placement) {
        return settingsMenu_->add(MenuItem::create(file, this, &MainScreen::ActionOnSettingPanel), placement);
    };
    // Moves down as I5_Height grows, whereas nearTop moves up: at 50 the button stands at y 20.
    // The particles share this place and so stay on the button.
    const Vec2 musicPlace{70, 70 - I5_Height};
    effectsButton_ = setting("UI_micon.png", waitingAtLeftEdge(848, kEffectsTag));
    musicButton_ = setting("Main_sound.png", {.at = musicPlace, .scale = 0, .tag = kMusicTag});
    shareButton_ = setting("UI_share.png", waitingAtLeftEdge(639, kShareTag));
    effectsButton_->run(rollIn(nearTop(57, 968)));
    musicButton_->run(bounceIn(1.1f));
    shareButton_->run(rollIn(nearTop(57, 759)));

    Sound_Particle =
        add(ParticleSystem::create("sound2.plist"), {.at = musicPlace, .z = 10000, .visible = false});
    Sound_Particle->run(sequence(wait(4.3f), show()));
}

void MainScreen::buildButterflies() {
    struct Flight {
        Vec2 from, to;
    };
    for (const auto& [from, to] : {Flight{{962, 564}, {62, 564}}, Flight{{74, 857}, {194, 857}}}) {
        const auto butterfly = add(Sprite::create(), {.at = from, .scale = 0.5f});
        // The picture is mirrored for flights to the right: 74 to 194 is flipped, 962 to 62 is
        // not.
        butterfly->setFlippedX(to.x > from.x);
        // Run apart from the flight below, so that the wings and the movement go on side by side.
        butterfly->run(flapWings());
        butterfly->run(sequence(wait(0.5f), moveTo(to, 4.0f)));
    }
}

void MainScreen::Start_Vocal() { voiceId_ = audio().playEffect("Zirvel Princess Plendo Druvane.mp3"); }

void MainScreen::Title_Change() {
    // In other languages the composed title simply stays.
    if (LanguageID != kEnglish) return;
    for (const Handle<Sprite>& piece : composedTitle_) piece->setVisible(false);
    englishTitle_->setPosition(nearTop(361, 857));
    englishTitle_->setVisible(true);
    // The jump has no net movement and the pulse ends at 1, so the endless loop neither drifts nor
    // grows.
    englishTitle_->run(forever(sequence(wait(4.0f), rotateTo(3, 0.5f), rotateTo(-3, 0.5f),
                                        pulse(1.1f, 1, 0.5f), jumpBy({}, 10, 2, 1.0f))));
}

void MainScreen::ShowPopup() {
    demoClass::QEBPromotion_ShowHomeScreenPopup(true);
    demoClass::QEBPromotion_ShowMoreButton();
    audio().playMusic("main screen.mp3");
    // init applies the switch only when music is off, and before this track starts, so it is
    // applied again to the track now playing.
    applyMusicSwitch();
}

void MainScreen::ButtonIdelEffect() {
    // Differing pauses keep most buttons out of step: a round lasts 1.2 seconds plus the pause, so
    // 2.7 for Play and 2.4 for the language button. Handle<Node> lets sprites and menu items share
    // one list.
    const std::pair<Handle<Node>, float> pauses[] = {{Play_Button, 1.5f},
                                                     {languageButton_, 1.2f},
                                                     {effectsButton_, 1.8f},
                                                     {musicButton_, 1.9f},
                                                     {shareButton_, 1.9f}};
    for (const auto& [button, pause] : pauses) {
        button->run(forever(sequence(scaleTo(0.9f, 1.0f), scaleTo(1, 0.2f), wait(pause))));
    }
}

}  // namespace game
