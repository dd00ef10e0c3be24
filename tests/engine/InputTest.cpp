#include <limits>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    struct Ear : Layer {
        Ear(std::string& heard, char id) : trace(heard), name(id) {}
        Claim touchBegan(Vec2) override {
            trace += {name, 'v'};
            return Claim::Shared;
        }
        void touchMoved(Vec2) override { trace += {name, '~'}; }
        void touchEnded(Vec2) override { trace += {name, '^'}; }
        void keyReleased(Key) override { trace += {name, '<'}; }

        std::string& trace;
        char name;
    };

    InputTest() {
        scene->add(std::make_shared<Ear>(trace, 'B'), {.z = 1});
        scene->add(std::make_shared<Ear>(trace, 'A'));
        menu = scene->add(Menu::create(), {.z = 2});
        item = menu->add(MenuItem::create("red.png", [this](MenuItem&) { trace += "item"; }), {.at = kItem});
    }
    std::string heard() { return std::exchange(trace, {}); }

    static constexpr Vec2 kItem{100, 100};
    static constexpr Vec2 kElsewhere{400, 400};
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    static constexpr Vec2 kNowhere[] = {{kNaN, 100}, {100, kInfinity}, {-kInfinity, -kInfinity}};
    std::string trace;
    Handle<Menu> menu;
    Handle<MenuItem> item;
};

TEST_F(InputTest, LayersShareATouchTopmostFirstAndAMenuSwallowsIt) {
    rig.drag(kElsewhere, kItem, 1);
    rig.back();
    EXPECT_EQ(heard(), "BvAvB~A~B^A^B<A<");
    rig.tap(kItem);
    EXPECT_EQ(heard(), "item");
    rig.drag(kItem, kElsewhere);
    EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, AnItemThatIsHiddenOrAtScaleZeroCannotBeHit) {
    menu->setVisible(false);
    rig.tap(kItem);
    EXPECT_TRUE(item->contains(kItem)) << "a hidden node keeps its box";
    menu->setVisible(true);
    item->setScale(0);
    rig.tap(kItem);
    EXPECT_FALSE(item->contains(kItem));
    EXPECT_EQ(heard(), "BvAvB^A^BvAvB^A^");
}

TEST_F(InputTest, InputSwitchedOffDuringATouchLeavesNothingStuck) {
    item->setNormalPicture("green.png");
    for (const auto& [point, expected] : {std::pair{kItem, ""}, std::pair{kElsewhere, "BvAvB^A^"}}) {
        rig.down(point);
        input().setEnabled(false);
        rig.move(point);
        rig.up(point);
        rig.tap(point);
        rig.back();
        input().setEnabled(true);
        rig.step();
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(item->picture(), "green.png");
    }
    rig.tap(kItem);
    EXPECT_EQ(heard(), "item");
}

TEST_F(InputTest, ASliderKeepsTheFingerWithinItsReachAndCodeWithinItsRange) {
    const auto slider = scene->add(Slider::create("green.png", "blue.png", {0, 10}, {2, 9}),
                                   {.at = kElsewhere, .z = 3, .rotation = 90});
    std::vector<float> values;
    slider->onValueChanged = [&] { values.push_back(std::round(slider->value())); };
    rig.down(kElsewhere);
    rig.move({400, 900});
    rig.move({400, 0});
    rig.up({400, 0});
    slider->setValue(0);
    slider->setValue(99);
    EXPECT_THAT(values, ElementsAre(5, 2, 9, 0, 10));
    EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, PixelsAreStretchedToTheDesignSpaceAndKeptInsideIt) {
    director().view->designSize = {768, 1024};
    EXPECT_THAT(director().fromPixels({150, 250}), IsAbout(192, 768));
    EXPECT_THAT(director().fromPixels({-40, 1200}), IsAbout(0, 0));
    for (const Vec2 nowhere : kNowhere) EXPECT_FALSE(isFinite(director().fromPixels(nowhere)));
}

TEST_F(InputTest, ATouchAtNoPlaceIsIgnoredAndALiftThereEndsTheTouchWhereItWasLast) {
    for (const Vec2 nowhere : kNowhere) {
        rig.tap(nowhere);
        rig.down(kItem);
        rig.move(nowhere);
        rig.up(nowhere);
        rig.down(kElsewhere);
        rig.move(nowhere);
        rig.up(nowhere);
        EXPECT_EQ(heard(), "itemBvAvB^A^");
    }
}

}  // namespace
}  // namespace engine
