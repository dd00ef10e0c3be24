/*
 * Shows the prince and princess before a backdrop the player can change, and takes photos of them.
 * A press on the camera sets Camera_Locked, captures the screen without its buttons, sends the
 * photo to the gallery and spins it in as a popup. While the lock holds, touches and the back key
 * serve only to close that popup. Running actions double as timers: a touch can close the photo
 * only when neither the close button nor the backdrop has any left.
 */
#include "Classes/levels/photo/Phase8_Capture.h"

namespace game {
namespace {

constexpr std::array kBackdrops{"Phase8_Background1.png", "Phase8_Background2.jpg", "Phase8_Background3.jpg"};

Action press() { return pulse(0.9f, upright()); }

// The turn always takes half a second, while the scaling takes the time given, so the whole lasts
// as long as the longer of the two.
Action spinTo(Scale scale, float seconds) { return together(rotateBy(360, 0.5f), scaleTo(scale, seconds)); }

}  // namespace

void Phase8_Capture::init() {
    announceScreen("ZKVD : PhotoView");
    Background = createSprite(*this, kBackdrops[Background_Index], kCentre);
    Btn_Menu = add(Sprite::create("UI_menu.png"), {.at = {60, 952}, .z = 100});
    scheduleOnce(&Phase8_Capture::Start_Vocal, 1.0f);
    Create_PlayArea();
}

void Phase8_Capture::Create_PlayArea() {
    addPrince();
    addPrincess();
    Btn_Camera = createSprite(*this, "Phase8_CameraBtn.png", {714, 208}, 5);
    Btn_BgChange = createSprite(*this, "Phase8_BgChangeBtn.png", {714, 110}, 5);
    showUI();
    addPhotoPopup();
}

void Phase8_Capture::addPhotoPopup() {
    // The popup's parts are built once and wait at scale 0. The photo lies at z 1000, just under
    // its frame, with the close button above both and the dimmer below them.
    Photo_Frame = add(Sprite::create("CV_frame.png"), {.at = {377, 510}, .scale = 0, .z = 1001});
    Photo_CloseButton = add(Sprite::create("Story_Close.png"), {.at = {670, 900}, .scale = 0, .z = 1600});
    Photo_Image = add(Sprite::create(), {.at = kCentre, .scale = 0, .z = 1000});
    Photo_Flash =
        add(Sprite::create("CV_white_flash.png"), {.at = kCentre, .scale = 5, .z = 14, .visible = false});
    Photo_Dim = add(Sprite::create("CV_PopupBg.png"),
                    {.at = kCentre, .scale = upright(), .z = 100, .visible = false});
}

void Phase8_Capture::Tap_Sound() { audio().playEffect("tap button.mp3"); }

void Phase8_Capture::Start_Vocal() { audio().playEffect("hey prince i will enjoy dancing with you.mp3"); }

void Phase8_Capture::scaleButtons(Scale scale) {
    for (const auto& button : {Btn_Menu, Btn_Camera, Btn_BgChange}) button->setScale(scale);
}

void Phase8_Capture::onTouchBegan() {
    // The close button is busy while it spins in, and the backdrop is kept busy for three seconds
    // by keepPhoto, so a stray touch cannot dismiss a photo that has only just appeared.
    if (Camera_Locked && touched(Photo_CloseButton) && !Photo_CloseButton->hasActions() &&
        !Background->hasActions()) {
        Tap_Sound();
        closePhoto();
    }
    if (!isFree()) return;
    if (touched(Btn_Camera)) return takePhoto();
    if (touched(Btn_BgChange)) changeBackdrop();
    // The menu button is tried only when takeUp has not claimed the touch.
    if (!takeUp() && touched(Btn_Menu)) pressExit(*Btn_Menu, &SceneLayer::redirLevel);
}

void Phase8_Capture::changeBackdrop() {
    Tap_Sound();
    Btn_BgChange->run(press());
    // Wraps round after the last picture: from index 2, (2 + 1) % 3 gives 0.
    Background_Index = (Background_Index + 1) % std::ssize(kBackdrops);
    Background->run(ImageChange(kBackdrops[Background_Index], 0.2f));
}

void Phase8_Capture::takePhoto() {
    Btn_Camera->run(press());
    Camera_Locked = true;
    demoClass::QEBPromotion_HideMoreButton();
    // Two blinks of 0.1 seconds each, ending hidden. The dimmer follows at 0.3 seconds, once the
    // flash is over.
    Photo_Flash->run(sequence(repeat(2, sequence(hide(), wait(0.05f), show(), wait(0.05f))), hide()));
    Photo_Dim->run(sequence(wait(0.3f), show()));
    audio().playEffect("Camera Click.mp3");
    // The result comes through a callback, so saving and showing the photo belong in keepPhoto and
    // not after this call.
    whenTaken(
        *Photo_Image, [this] { return photograph(); }, [this](const Photo& photo) { keepPhoto(photo); });
    Touch_Method(2.0f);
}

Photo Phase8_Capture::photograph() {
    // The flash and the dimmer start with the next frame, which is when a photo lost in its read is taken
    // again.
    const ScopedHide hidden{Btn_Camera, Btn_BgChange, Btn_Menu, Photo_Flash, Photo_Dim};
    // The capture runs while the scoped hide is still alive; the buttons get their visibility back
    // as the function returns.
    return capture({this});
}

void Phase8_Capture::keepPhoto(const Photo& photo) {
    photo.sendToGallery();
    demoClass::QEBPromotion_HideMoreButton();
    showPhoto(photo.picture);
    // Changes nothing on screen. It is the timer that onTouchBegan checks before it lets a touch
    // close the photo.
    Background->run(wait(3.0f));
}

void Phase8_Capture::showPhoto(const Ptr<Texture>& picture) {
    const float bannerScale = parent()->scale().y;
    // Only the height follows the parent's vertical scale: at 0.9 the frame becomes 0.82 wide and
    // 0.738 high.
    const auto spinIn = [&](Node& node, float size) { node.run(spinTo({size, size * bannerScale}, 0.5f)); };
    Photo_Image->setTexture(picture);
    spinIn(*Photo_Image, 0.8f);
    spinIn(*Photo_Frame, 0.82f);
    spinIn(*Photo_CloseButton, 1.5f);
}

void Phase8_Capture::closePhoto() {
    // Longer than the 0.9 second shrinking below, so the popup has come to rest by then.
    scheduleOnce(&Phase8_Capture::CameraEnable, 1.0f);
    // Hidden at once and not with the spin, because onBackKey takes a visible dimmer to mean that
    // the photo is open. A second press during the closing therefore does nothing.
    Photo_Dim->setVisible(false);
    for (const auto& node : {Photo_CloseButton, Photo_Image, Photo_Frame}) node->run(spinTo(0, 0.9f));
}

void Phase8_Capture::onBackKey() {
    if (!Camera_Locked) return Replace_Level();
    // A second spin, begun in the middle of the first, would leave the frame crooked for the next photo.
    if (Photo_Dim->isVisible()) closePhoto();
}

}  // namespace game
