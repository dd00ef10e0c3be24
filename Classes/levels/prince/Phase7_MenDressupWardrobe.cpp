/*
 * Runs the wardrobe: a bar of five garment buttons, a panel of items for each garment, and a
 * slider for the hue. A tap on the bar goes through tapCategory() to openPanel(), and a tap on the
 * panel goes through tapPanel() to a page turn, to closePanel() or to pick(). Hue_Category names
 * the garment that picks and slider changes apply to, so openPanel() sets it before anything else
 * uses it.
 */
#include "Classes/levels/prince/Phase7_MenDressup.h"

namespace game {
namespace {

struct Rack {
    Vec2 button;
    const char* prompt;
    const char* pickSound;
};
// Looked up by the Garment value itself, so the rows must stay in the order of that enum.
constexpr Rack kRacks[kGarmentCount] = {
    {{85, 796}, "Choose the Top.mp3", "Sparkle 1.mp3"},
    {{96, 586}, "Select the bottoms.mp3", "Sparkle 2.mp3"},
    {{92, 401}, "Pick your favorite pair of Shoes.mp3", "Sparkle 3.mp3"},
    {{94, 287}, "Select the nice Crown.mp3", "Sparkle 4.mp3"},
    {{95, 147}, "select the favourite coat.mp3", "Sparkle 2.mp3"},
};

constexpr Vec2 kSliderPlace{754, 557};
constexpr Slider::Range kHues{0, 6.8f};
constexpr Slider::Range kHuesInReach{0.2f, 6.5f};

}  // namespace

void Phase7_MenDressup::addHueSlider() {
    Hue_Slider = add(Slider::create("hue_slider.png", "hue_slider_scroll_btn_sel.png", kHues, kHuesInReach),
                     {.at = kParked, .z = 130, .anchor = {0.5f, 1}, .rotation = 90});
    // The slider reports its changes here, and valueChanged() passes them on to the prince.
    Hue_Slider->onValueChanged = [this] { valueChanged(); };
}

void Phase7_MenDressup::addCategoryBar() {
    Category_Bar = add(std::make_shared<SlidingStrip>(), {.z = 18});
    Category_BarPanel = createSprite(*Category_Bar, "Phase1_Panel.png", {88, 470});
    for (const Garment garment : kGarments) {
        // Picture numbers start at 1 and garments at 0, so garment 0 shows Phase7_Btn1.png.
        Category_Btn[garment] = Category_Bar->add(Sprite::create(format("Phase7_Btn%d.png", garment + 1)),
                                                  {.at = kRacks[garment].button, .scale = upright()});
    }
}

void Phase7_MenDressup::createSidePannel() {
    for (const Garment garment : kGarments)
        Panel_Layer[garment] = add(GarmentPanel::create(garment), {.z = 18});
}

void Phase7_MenDressup::tapCategory() {
    for (const Garment garment : kGarments) {
        if (Category_Bar->hits(Category_Btn[garment], Touch_Point)) return openPanel(garment);
    }
}

// Returns after the first match, so one touch does one thing. While Frame_IsOpen is set, paging
// down and picking are off, but paging up and closing still work. A button whose opacity is not
// kNormal takes no press.
void Phase7_MenDressup::tapPanel() {
    const auto pressed = [this](const Handle<Sprite>& button) {
        return button->opacity() == kNormal && panel().hits(button, Touch_Point);
    };
    if (pressed(panel().Panel_PageDown) && !Frame_IsOpen) return turnPage(*panel().Panel_PageDown, 1);
    if (pressed(panel().Panel_PageUp)) return turnPage(*panel().Panel_PageUp, -1);
    if (pressed(panel().Panel_Close)) return closePanel();
    if (const int item = panel().itemAt(Touch_Point); item != 0 && !Frame_IsOpen) pick(item);
}

void Phase7_MenDressup::openPanel(Garment garment) {
    unschedule(&Phase7_MenDressup::Start_Vocal);
    audio().playEffect("main panel tap.mp3");
    Touch_Method(0.5f);
    // valueChanged() files the slider's value under Hue_Category, so this has to name the new
    // garment before the slider is given its value below.
    Hue_Category = garment;
    // Counts from 1, because closePanel() uses 0 for no open panel.
    Open_Category = garment + 1;
    SlidingStrip::jiggle(*Category_Btn[garment]);
    Category_Bar->slideAway();
    panel().open();
    audio().playEffect("panel entry.mp3");

    const auto [item, hue] = choiceOf(garment);
    Hue_Slider->setValue(hue);
    // With no item chosen yet there is nothing to colour, so the slider stays parked until pick()
    // brings it in.
    Hue_Slider->setPosition(item != 0 ? kSliderPlace : kParked);
    audio().playEffect(kRacks[garment].prompt);
}

void Phase7_MenDressup::turnPage(Node& button, int direction) {
    audio().playEffect("other button.mp3");
    SlidingStrip::jiggle(button);
    Touch_Method(0.5f);
    panel().turnPage(direction);
}

void Phase7_MenDressup::closePanel() {
    audio().playEffect("other button.mp3");
    SlidingStrip::jiggle(*panel().Panel_Close);
    Touch_Method(0.1f);
    Hue_Slider->setPosition(kParked);
    panel().close();
    Open_Category = 0;
    Category_Bar->slide(sineIn(moveTo({0, 0}, 0.3f)));
    audio().playEffect("panel exit.mp3");
}

void Phase7_MenDressup::pick(int item) {
    const Garment garment = Hue_Category;
    Category_Picked[garment] = true;
    Touch_Method(0.5f);
    // A newly picked item starts at hue 0 and does not take over the hue of the one before it.
    Hue_Slider->setValue(0);
    Hue_Slider->setPosition(kSliderPlace);
    // Stored before markChoice() and putOn(), which are not told the item and have to find it in
    // the stored choice.
    choiceOf(garment).item = item;
    panel().markChoice();
    putOn(garment);
    audio().playEffect(kRacks[garment].pickSound);
    celebrateIfComplete();
}

void Phase7_MenDressup::valueChanged() {
    if (Checklist_IsOpen) return;
    // tint() is given only the garment, so the hue must be stored before the call.
    choiceOf(Hue_Category).hue = Hue_Slider->value();
    Prince_Layer->tint(Hue_Category);
}

}  // namespace game
