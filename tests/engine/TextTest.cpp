/*
 * Measures and draws text to check shaping, font files, placement, outlines and wrapping. Several
 * checks compare two measurements taken at the same font size, so that they need no exact metrics
 * of the system font.
 */
#include "engine/text/Typesetter.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using TextTest = EngineTest;

float widthOf(const std::string& text, const std::string& font = "Sans") {
    return Label::create(text, {.font = font, .size = 40})->size().width;
}

TEST_F(TextTest, LettersAreShapedNotJustLinedUp) {
    const std::string apart = "\u200c";  // forbids joining, and has no width
    EXPECT_LT(widthOf("ببب"), 0.8 * widthOf("ب" + apart + "ب" + apart + "ب")) << "Arabic joins";
    EXPECT_LT(widthOf("क्ष"), 0.8 * widthOf("क्" + apart + "ष")) << "Devanagari forms conjuncts";
    EXPECT_EQ(widthOf("กี่"), widthOf("ก")) << "Thai marks stack";
    EXPECT_EQ(widthOf("公主"), 80);
}

TEST_F(TextTest, AFontFileIsUsedInPlaceOfTheSystemFont) {
    write("narrow.ttf", gameAsset("ahronbd_0.ttf"));
    const float system = widthOf("60/60");
    EXPECT_LT(widthOf("60/60", "narrow.ttf"), 0.85 * system);
}

TEST_F(TextTest, TextStartsAtTheTopLeftOfItsBoxInItsColourAndOutline) {
    scene->add(
        Label::create(
            "■", {.font = "Sans", .size = 60, .colour = kRed, .outline = {kBlue, 4}, .box = {{400, 400}}}),
        {.at = {300, 500}});
    const Image screen = rig.screen();
    std::map<bool, Rect> ink;  // by whether it is the outline's
    for (int i = 0; i < std::ssize(screen.pixels); ++i) {
        const Colour pixel = screen.pixels[i];
        // Rows are stored from the top while the scene's y grows upwards, so the row is subtracted
        // from the height.
        const Vec2 place{i % screen.width, screen.height - i / screen.width};
        // The first pixel of each kind is united with a default Rect, which must add nothing, or
        // the ink would stretch to the origin.
        if (pixel == kRed || pixel == kBlue)
            ink[pixel == kBlue] = ink[pixel == kBlue].united(Rect::around(place, {1, 1}));
    }
    // The box is centred on (300, 500), so its top left corner is (100, 700). The rectangle
    // reaches 70 to the right of that corner and 80 down.
    EXPECT_TRUE((Rect{100, 620, 70, 80}.contains(ink[false].centre())));
    // An outline of 4 adds 4 on each side.
    EXPECT_NEAR(ink[true].width - ink[false].width, 8, 2);
}

TEST_F(TextTest, ABoxWrapsLinesAndWrapTextShrinksOnlyWhatIsTooWide) {
    const std::string text = "a story that is long";
    const float oneLine = typesetter().set(text, {.font = "Sans", .size = 40}).size.height;
    EXPECT_GE(typesetter().set(text, {.font = "Sans", .size = 40, .box = {{200, 200}}}).size.height,
              1.9 * oneLine);

    const auto label = Label::create(text, {.font = "Sans", .size = 40});
    label->wrapText(900);
    EXPECT_EQ(label->size().width, widthOf(text));
    label->wrapText(200);
    // Shrinking may stop a little short of 200, hence the range from 189 to 201.
    EXPECT_NEAR(label->size().width, 195, 6);
}

}  // namespace
}  // namespace engine
