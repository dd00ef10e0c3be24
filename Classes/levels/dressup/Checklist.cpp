/*
 * Slides a sheet in over a scene, ticks its finished lines one by one and slides it out again.
 * build has to run first, because it fills the setup and the node handles that everything else
 * uses. The end of the entrance starts the ticks, and closing goes from dismiss to
 * CheckedList_Close to Reset_Checklist, the last two called as the animation before them ends.
 */
#include "Classes/levels/dressup/Checklist.h"

namespace game {
namespace {

constexpr const char* kDimmer = "checklist_black-back.png";
constexpr Vec2 kCloseButton{124, 663};
constexpr Vec2 kWings{1000, 0};  // how far to the right the sheet comes from and goes to
constexpr float kSlideSeconds = 0.5f;
constexpr float kTickSeconds = 0.31f;

Action slideIn() { return elasticOut(moveBy(kWings * -1, kSlideSeconds)); }

}  // namespace

void Checklist::build(SceneLayer& scene, Setup setup) {
    scene_ = &scene;
    setup_ = std::move(setup);

    Checklist_Layer = scene.add(Layer::create(), {.at = kParked, .z = setup_.z});
    Checklist_Dim = createSprite(*Checklist_Layer, kDimmer, kCentre);
    if (setup_.swallowsTaps) {
        // A second coat of the dimmer, which takes every tap that would reach the room beneath.
        Checklist_Layer->add(Menu::create(), {.at = kCentre})->add(MenuItem::create(kDimmer), {.tag = 1000});
    }
    Checklist_Sheet =
        Checklist_Layer->add(Sprite::create(setup_.sheet), {.at = kCentre, .scale = setup_.sheetScale});
    const Handle<Menu> Checklist_Menu = Checklist_Layer->add(Menu::create(), {.scale = setup_.sheetScale});
    Checklist_Close_Item =
        Checklist_Menu->add(MenuItem::create("Story_Close.png", this, &Checklist::Checklist_Close),
                            {.at = kCloseButton, .tag = 30});
    // Ticks are appended in the order of the setup, so an index into Tick is also the index that
    // isDone expects.
    for (const Vec2 place : setup_.ticks) {
        Tick.push_back(
            Checklist_Layer->add(Sprite::create(setup_.tick), {.at = place, .scale = setup_.tickScale}));
    }
}

void Checklist::CheckedList_Open() {
    // A scene's timer may open the sheet while it is still coming or going.
    for (const Appearance& part : Checklist_Layer->appearances(true)) part.node->stopActions();
    *setup_.isOpen = true;
    // dismiss leaves this flag set, so without clearing it the next opening would show no ticks.
    isClosing_ = false;

    for (const auto& tick : Tick) tick->setVisible(false);
    Checklist_Layer->setPosition({0, 0});
    // slideIn moves by a relative -1000, so the sheet has to start exactly 1000 to the right of
    // the dimmer to land on its centre.
    Checklist_Sheet->setPosition(Checklist_Dim->position() + kWings);
    bringCloseButton();

    Action entrance = slideIn();
    if (setup_.closeButton == CloseButton::SlidesIn) {
        entrance = together(SoundAction("panel open.mp3", kSlideSeconds), entrance);
    } else {
        audio().playEffect("panel open.mp3");
    }
    Checklist_Sheet->run(sequence(entrance, call(this, &Checklist::CheckList_RightEffect)));
}

void Checklist::bringCloseButton() {
    if (setup_.closeButton == CloseButton::SlidesIn) {
        // Marked opacity means that the button may still be tapped; Checklist_Close sets it to
        // normal on the first tap and ignores later ones.
        Checklist_Close_Item->setOpacity(kMarked);
        Checklist_Close_Item->setScale(1);
        Checklist_Close_Item->setPosition(kCloseButton + kWings);
        Checklist_Close_Item->run(slideIn());
    } else {
        Checklist_Close_Item->setScale(0);
        Checklist_Close_Item->run(sequence(wait(0.3f), scaleTo(1, 0.1f)));
    }
}

void Checklist::CheckList_RightEffect() {
    // Dismissing does not stop the sheet's own entrance, so this callback can still arrive after
    // closing has begun.
    if (isClosing_) return;
    float delay = 0;
    for (int line = 0; line < std::ssize(Tick); ++line) {
        if (!setup_.isDone(line)) continue;
        delay += kTickSeconds;
        const Action appear =
            together(show(), SoundAction("Right Sign.mp3", kTickSeconds), scaleTo(0.9f, 0.1f));
        Tick[line]->run(sequence(wait(delay), appear, scaleTo(1, 0.1f)));
    }
}

void Checklist::Checklist_Close(MenuItem& sender) {
    if (setup_.closeButton == CloseButton::SlidesIn) {
        if (sender.opacity() == kNormal) return;
        sender.setOpacity(kNormal);
    }
    scene_->Tap_Sound();
    dismiss();
}

void Checklist::dismiss() {
    isClosing_ = true;
    // Ticks still waiting for their turn would otherwise appear, with their sound, on a sheet that
    // is leaving.
    for (const auto& tick : Tick) tick->stopActions();
    Checklist_Close_Item->run(sequence(pulse(0.95f), call(this, &Checklist::CheckedList_Close)));
}

void Checklist::CheckedList_Close() {
    audio().playEffect(setup_.closingSound);
    const Action leave = together(SoundAction("panel close.mp3", kSlideSeconds),
                                  elasticOut(moveBy(kWings, setup_.slideOutSeconds)));
    // The lock is cleared last, once the layer is parked, so the scene stays blocked for the whole
    // exit.
    Checklist_Layer->run(sequence(leave, place(kParked), call(this, &Checklist::Reset_Checklist)));
}

}  // namespace game
