/*
 * Sets up the dressing room, shares out its touches and rewards a complete outfit. The scene's
 * state lies in a few flags: Open_Category, Frame_IsOpen and Checklist_IsOpen decide who gets a
 * touch, and Category_Picked feeds both the checklist and the celebration.
 */
#include "Classes/levels/prince/Phase7_MenDressup.h"

#include <algorithm>

namespace game {

void Phase7_MenDressup::init() {
    isTryPopupOpen.lower();
    // Has to come before Create_PlayArea(), because a new LayeredPrince is tinted from these hues.
    // The items are left alone, since the carousel has just set them.
    for (const Garment garment : kGarments) choiceOf(garment).hue = 0;
    announceScreen("ZKVD : PrinceDressupView");
    // No fade brings this scene in, so nothing else would lift the carousel's lock.
    Touch_Enable();

    Background = createSprite(*this, "Phase7_Background.png", kCentre);
    Btn_Next = addButton("UI_next.png", {688, 972});
    Btn_Menu = addButton("UI_menu.png", {60, 972});
    Btn_Camera = addButton("UI_camera.png", {160, 972});
    // Only the backdrop and the prince are captured, which keeps buttons and panels out of the
    // photo. Prince_Layer is still empty here; the lambda reads it when the photo is taken.
    photoFrame_.build(*this, PhotoFrame::kUnsqueezed, Frame_IsOpen, [this] {
        return capture({Background, Prince_Layer});
    });
    addHueSlider();
    P7prtcl = add(ParticleSetup::create(), {.z = 100});
    scheduleOnce(&Phase7_MenDressup::Start_Vocal, 1.0f);
    Create_PlayArea();
}

void Phase7_MenDressup::Create_PlayArea() {
    addPrince();
    Checklist_Button = addButton("Check_List_7.png", {696, 84});
    addChecklist();
    addCategoryBar();
    createSidePannel();
}

Handle<Sprite> Phase7_MenDressup::addButton(const std::string& file, Vec2 position) {
    return add(Sprite::create(file), {.at = position, .scale = upright(), .z = 100});
}

void Phase7_MenDressup::addChecklist() {
    checklist_.build(*this, {.isOpen = &Checklist_IsOpen,
                             .z = 140,
                             .sheet = "MenDressup_Check_List.png",
                             .tick = "checkList_Right.png",
                             .ticks = {{314, 542}, {589, 543}, {475, 444}, {331, 359}, {606, 353}},
                             .isDone = [this](int garment) { return Category_Picked[garment]; },
                             .closeButton = Checklist::CloseButton::PopsUp,
                             .sheetScale = upright(),
                             .swallowsTaps = true,
                             .closingSound = "close button.mp3"});
}

void Phase7_MenDressup::Tap_Sound() { audio().playEffect("tap button.mp3"); }

void Phase7_MenDressup::Start_Vocal() { audio().playEffect("Help him for Dress Up.mp3"); }

// The open panel or the bar of categories gets the touch first, and the scene's buttons are then
// tested as well, because neither call reports whether it used the touch.
void Phase7_MenDressup::onTouchBegan() {
    if (Checklist_IsOpen) return;
    if (Open_Category != 0) {
        tapPanel();
    } else if (!Frame_IsOpen) {
        tapCategory();
    }
    if (!Frame_IsOpen) tapSceneButton();
}

void Phase7_MenDressup::tapSceneButton() {
    if (touched(Btn_Menu)) {
        pressExit(*Btn_Menu, &SceneLayer::redirLevel);
    } else if (touched(Btn_Next)) {
        pressExit(*Btn_Next, &SceneLayer::redirNext);
    } else if (touched(Checklist_Button)) {
        CheckedList_Open();
    } else if (touched(Btn_Camera)) {
        photoFrame_.pressCamera(*Btn_Camera, upright());
    }
}

void Phase7_MenDressup::celebrateIfComplete() {
    // Needs a pick in all five categories, crown and coat included. The flag lets this happen
    // once; without it each later call would add another endless pulse to Btn_Next.
    if (Completion_Shown || !std::ranges::all_of(Category_Picked, std::identity{})) return;
    Completion_Shown = true;
    Btn_Next->run(forever(pulse(upright(1.1f), upright(), 0.5f)));
    scheduleOnce(&Phase7_MenDressup::CheckedList_Open, 0.7f);
    audio().playEffect("Wow He look Handsome.mp3");
    P7prtcl->ResetParticle(true, kCentre, 0.1f);
}

void Phase7_MenDressup::onBackKey() {
    // While a photo is being taken the camera button's opacity differs from kNormal, and the key
    // does nothing. After that the photo is closed before the checklist, and an open garment panel
    // does not keep the key from leaving.
    if (Btn_Camera->opacity() != kNormal) return;
    if (Frame_IsOpen) {
        photoFrame_.Close_Action();
    } else if (Checklist_IsOpen) {
        Touch_Method(2.0f);
        checklist_.dismiss();
    } else {
        Replace_Level();
    }
}

}  // namespace game
