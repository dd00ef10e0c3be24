#include "Classes/menus/LanguageSelection.h"

#include "Classes/frame/Language.h"
#include "Classes/menus/MainScreen.h"

namespace game {
namespace {

struct LanguageButton {
    const char* code;
    Vec2 position;
};

// A button's place in this table is its tag and the number of its picture.
constexpr LanguageButton kButtons[] = {
    {"zh", {180, 740}}, {"fr", {380, 740}}, {"de", {580, 740}}, {"es", {180, 570}},
    {"ru", {380, 570}}, {"ko", {580, 570}}, {"ja", {180, 400}}, {"nl", {380, 400}},
    {"ar", {580, 400}}, {"hi", {180, 240}}, {"en", {380, 240}},
};

constexpr Vec2 kLift{0, 44};
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;

}  // namespace

void LanguageSelection::init() {
    isMultiLanguagePopupOpen.raise(*this);
    hidePromotions();
    logDebug(format("winSize.height====%f", size().height));
    setScaleX(0.9f);

    // The background is a button too, so that it swallows the taps that miss the others.
    const auto background = addButton("PopUp_Bg.png", kCentre, kBackgroundTag);
    createSprite(*background, "PopUp_Box.png", background->size().centre() + kLift);
    addButton("PopUp_Close.png", Vec2{675, 850} + kLift, kCloseTag);
    for (int n = 0; n < std::ssize(kButtons); ++n) {
        addButton(format("Language_%d.png", n), kButtons[n].position + kLift, n, 0.6f);
    }
}

Handle<MenuItem> LanguageSelection::addButton(const std::string& file, Vec2 position, int tag, float scale) {
    return add(Menu::create(), {.at = position})
        ->add(MenuItem::create(file, this, &LanguageSelection::Button_TouchMethod),
              {.scale = scale, .tag = tag});
}

void LanguageSelection::Button_TouchMethod(MenuItem& item) {
    if (item.tag() == kCloseTag) return close();
    // Only a language button's tag is a place in the table; the background's tap does nothing.
    if (item.tag() >= 0 && item.tag() < std::ssize(kButtons))
        choose(languageIndex(kButtons[item.tag()].code));
}

std::string LanguageSelection::touchLog() const {
    return format("POSX*%0.2f,POSY*%0.2f", Touch_Point.x, Touch_Point.y);
}

void LanguageSelection::close() {
    demoClass::QEBPromotion_ShowMoreButton();
    Tap_Sound();
    if (RunningPhase == kHomePhase) demoClass::QEBPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

void LanguageSelection::choose(int language) {
    Tap_Sound();
    chooseLanguage(language);
    demoClass::My_LanguageCodeIs(language);
    removeFromParent();
    leaveFor(MainScreen::createScene, 0);
}

}  // namespace game
