/*
 * Runs a photo from the camera tap to the gallery. The tap raises the scene's lock, and after the
 * press the scene's own callback takes the picture, which the frame then spins in with. From that
 * moment awaitsChoice_ lets one tap through, either to save or to close. Saving takes a second
 * capture, this time of the frame with the picture in it, and spins the frame out again.
 */
#include "Classes/levels/dressup/PhotoFrame.h"

#include <utility>

namespace game {
namespace {

constexpr float kButtonScale = 1.5f;
constexpr float kButtonPressed = 1.45f;

Action spin(Scale scale, float degrees) { return together(scaleTo(scale, 0.5f), rotateBy(degrees, 0.5f)); }

}  // namespace

void PhotoFrame::build(SceneLayer& scene, const Style& style, bool& isOpen,
                       std::function<Photo()> takePhoto) {
    scene_ = &scene;
    style_ = style;
    isOpen_ = &isOpen;
    takePhoto_ = std::move(takePhoto);

    Photo_Dim =
        scene.add(Sprite::create(style.dimmer), {.at = kCentre, .scale = 5, .z = style.z, .visible = false});
    Photo_Frame = scene.add(Sprite::create("White_Frame.png"), {.at = kCentre, .scale = 0, .z = style.z});
    Photo_Picture =
        Photo_Frame->add(Sprite::create(), {.at = Photo_Frame->size().centre(), .scale = style.pictureScale});
    Photo_Save_Button = addButton(style.save, "UI_save.png", {0.99f, 0.02f}, &PhotoFrame::Frame_Saved);
    // It lies over the sub panel's buttons, which would swallow the taps meant for a plain sprite.
    Photo_Close_Item = addButton(Button::Menu, "UI_close.png", {0.02f, 0.99f}, &PhotoFrame::Frame_Closed);
}

// The corner is a fraction of the frame's size, so {0.02, 0.99} lies near its top left. A plain
// sprite ignores `tapped`, and hears of taps through touchBegan instead.
Handle<Sprite> PhotoFrame::addButton(Button kind, const std::string& file, Vec2 corner,
                                     void (PhotoFrame::*tapped)()) {
    const Vec2 place{corner.x * Photo_Frame->size().width, corner.y * Photo_Frame->size().height};
    if (kind == Button::Sprite) {
        return Photo_Frame->add(Sprite::create(file), {.at = place, .scale = kButtonScale, .z = 100});
    }
    const auto item = MenuItem::create(file, [this, tapped](MenuItem&) { (this->*tapped)(); });
    return Photo_Frame->add(Menu::create(), {.at = place, .z = 1000000})->add(item, {.scale = kButtonScale});
}

void PhotoFrame::pressCamera(Node& camera, Scale restingScale) {
    *isOpen_ = true;
    audio().playEffect("Camera Click.mp3");
    camera.setOpacity(kMarked);
    camera.run(fadeTo(kNormal, 1.5f));
    // Relative to the resting scale on each axis, so that a camera with uneven scales keeps its
    // proportions while pressed.
    const Scale pressed{0.95f * restingScale.x, 0.95f * restingScale.y};
    camera.run(sequence(pulse(pressed, restingScale), call(this, &PhotoFrame::show_Photo)));
}

void PhotoFrame::show_Photo() {
    // The last photo may still be spinning out, and must not be in this one.
    holdFrameAt(0);
    // Until the photo is made the frame stays shut, and the scene's lock stays up for it.
    whenTaken(*Photo_Frame, takePhoto_, [this](const Photo& photo) { frame(photo.picture); });
}

void PhotoFrame::frame(const Ptr<Texture>& picture) {
    Photo_Picture->setTexture(picture);
    Photo_Dim->setVisible(true);
    Photo_Frame->run(spin(style_.frameScale, 360));
    awaitsChoice_ = true;
}

void PhotoFrame::touchBegan(Vec2 point) {
    // The button's box is in the frame's space. Going back through the frame's current transform
    // keeps the test right even while the frame is still turning and growing.
    const Vec2 inFrame = Photo_Frame->toParent().inverse().apply(point);
    if (style_.save == Button::Sprite && Photo_Save_Button->contains(inFrame)) Frame_Saved();
}

void PhotoFrame::Frame_Saved() {
    // Reads and clears the flag in one step, so a second tap, on this button or the other, ends
    // here.
    if (!std::exchange(awaitsChoice_, false)) return;
    scene_->Tap_Sound();
    *isOpen_ = false;
    const bool inMenu = style_.save == Button::Menu;
    Photo_Save_Button->run(
        sequence(pulse(inMenu ? 1 : kButtonPressed, kButtonScale), call(this, &PhotoFrame::Save_Action)));
    if (inMenu) scene_->Touch_Method(2.0f);
}

void PhotoFrame::Frame_Closed() {
    if (!std::exchange(awaitsChoice_, false)) return;
    scene_->Tap_Sound();
    // The lock stays up until Close_Action runs at the end of this press, whereas a save gives it
    // up at the tap.
    Photo_Close_Item->run(
        sequence(pulse(kButtonPressed, kButtonScale), call(this, &PhotoFrame::Close_Action)));
}

void PhotoFrame::Save_Action() {
    // The save may be tapped while the frame still spins in, and the capture needs it upright and
    // at full size.
    holdFrameAt(style_.frameScale);
    const auto framed = [this] {
        const ScopedHide hidden{Photo_Close_Item, Photo_Save_Button};
        return capture({Photo_Frame});
    };
    whenTaken(*Photo_Frame, framed, [this](const Photo& photo) {
        photo.sendToGallery();
        demoClass::QEBPromotion_HideMoreButton();
        Photo_Dim->setVisible(false);
        Photo_Frame->run(spin(0, -360));
    });
}

void PhotoFrame::Close_Action() {
    *isOpen_ = false;
    // The close button has cleared this already, but the Back key comes straight here, and a later
    // tap on save must find nothing to store.
    awaitsChoice_ = false;
    Photo_Dim->setVisible(false);
    holdFrameAt(0);
}

// A spin that is cut short must leave the frame neither tilted nor still growing.
void PhotoFrame::holdFrameAt(Scale scale) {
    Photo_Frame->stopActions();
    Photo_Frame->setRotation(0);
    Photo_Frame->setScale(scale);
}

}  // namespace game
