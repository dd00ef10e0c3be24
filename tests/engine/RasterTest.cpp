#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/Raster.h"
#include "engine/render/Rubbing.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "tests/Expectations.h"

namespace engine {
namespace {

constexpr Size kCanvas{300, 200};
constexpr Colour kDust{140, 120, 90, 200};
constexpr float kBrushScale = 4;  // as the cloth's

Image brush() {
    return *Image::decode(readWhole(std::filesystem::path{DRUVANE_ASSETS} / "fire.png").value());
}

Image uniform(Colour colour) { return {4, 4, std::vector(16, colour)}; }

/// A whole picture, turned clockwise about its middle, scaled and moved there, as a sprite draws it.
std::array<Vertex, 4> quadOf(const Image& picture, Vec2 centre, float degrees, float scale) {
    const Size size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const Transform place = Transform::of(centre, degrees, scale);
    std::array<Vertex, 4> quad;
    std::ranges::transform(Rect::of(size).corners(), quad.begin(), [&](Vec2 corner) {
        const Vec2 fromMiddle{corner.x - size.width / 2, corner.y - size.height / 2};
        return Vertex{place.apply(fromMiddle), {corner.x / size.width, 1 - corner.y / size.height}, {}};
    });
    return quad;
}

/// A quad with these corners that shows the whole of a picture.
std::array<Vertex, 4> quadAt(const std::array<Vec2, 4>& corners) {
    return {{{corners[0], {0, 1}, {}},
             {corners[1], {1, 1}, {}},
             {corners[2], {1, 0}, {}},
             {corners[3], {0, 0}, {}}}};
}

std::unique_ptr<Texture> filledCanvas(Colour colour) {
    auto canvas = std::make_unique<Texture>(kCanvas);
    canvas->fill(colour);
    return canvas;
}

/// The stamps of a finger's path, one a pixel from each point to the next, each turned its own way.
std::vector<std::array<Vertex, 4>> stampsAlong(const Image& picture, const std::vector<Vec2>& path) {
    std::vector<std::array<Vertex, 4>> stamps;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = distance(path[i - 1], path[i]);
        for (int step = 0; step < static_cast<int>(length); ++step) {
            const auto degrees = static_cast<float>((stamps.size() * 137) % 360);
            const Vec2 centre = lerp(path[i - 1], path[i], static_cast<float>(step) / length);
            stamps.push_back(quadOf(picture, centre, degrees, kBrushScale));
        }
    }
    return stamps;
}

struct Stroke {
    const char* what;
    std::vector<Vec2> path;
};

TEST(RasterTest, AStrokeOfRoundStampsRubsOutAsStampingEachOnItsOwnDoes) {
    const Image picture = brush();
    Texture brushTexture{picture};
    const Stroke strokes[] = {
        {"slow", {{60, 100}, {76, 100}, {92, 102}, {108, 100}, {124, 98}, {140, 100}}},
        {"fast", {{40, 40}, {140, 110}, {260, 60}}},
        {"one jump", {{10, 10}, {290, 190}}},
        {"along an edge and round a corner", {{0, 5}, {295, 0}, {300, 195}}},
        {"out of the canvas", {{150, 100}, {-200, 150}}},
        {"to and fro", {{100, 80}, {200, 80}, {100, 81}, {200, 120}}},
        {"a short dab", {{150, 100}, {152.5f, 100}}},
    };
    for (const auto& [what, path] : strokes) {
        const auto canvas = filledCanvas(kDust);
        Image expected = *canvas->pixels();
        const std::vector<Colour> dusty = expected.pixels;
        for (const auto& quad : stampsAlong(picture, path)) {
            canvas->paint(brushTexture, quad, Blend::Erase);
            rasterize(expected, picture, quad, Blend::Erase);
        }
        const Image& rubbed = *canvas->pixels();
        int farOff = 0;
        double difference = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            const Colour a = rubbed.pixels[i];
            const Colour b = expected.pixels[i];
            const int off = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                                      std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
            farOff += off > 16;
            difference += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) +
                          std::abs(a.alpha - b.alpha);
        }
        const auto pixels = static_cast<double>(expected.pixels.size());
        EXPECT_LE(farOff, pixels * 0.005) << what;
        EXPECT_LE(difference / pixels / 4, 1) << what;
        EXPECT_NE(expected.pixels, dusty) << what;
    }
}

TEST(RasterTest, RubbingOutScalesEveryChannelEvenWhereNothingIsOpaque) {
    // A colour with no alpha is what an added picture can leave, and still shows where it is drawn.
    constexpr Colour kGlow{200, 100, 50, 0};
    const Image halfway = uniform({128, 128, 128, 128});
    const Image round = brush();
    Texture halfwayTexture{halfway};
    Texture roundTexture{round};
    const auto canvas = filledCanvas(kGlow);
    canvas->paint(halfwayTexture, quadAt({{{-1, -1}, {50, -1}, {50, 50}, {-1, 50}}}), Blend::Erase);
    canvas->paint(roundTexture, quadOf(round, {200, 100}, 0, kBrushScale), Blend::Erase);
    const Image& rubbed = *canvas->pixels();
    EXPECT_EQ(rubbed.at(10, 190), (Colour{100, 50, 25, 0})) << "kept 127 / 255 of each";
    EXPECT_EQ(rubbed.at(200, 100), (Colour{0, 0, 0, 0})) << "under the brush's middle";
    EXPECT_EQ(rubbed.at(100, 100), kGlow) << "out of reach of both";
}

TEST(RasterTest, ASmallPictureOfOneColourRubsOutASquareAsTheRasteriserDoes) {
    // The centres of so few pixels cannot tell a square from a disc, but stamped large its square shows.
    struct Case {
        int side;
        float degrees;
        float scale;
    };
    const Case cases[] = {{1, 0, 40}, {1, 30, 40}, {2, 0, 20}, {2, 45, 20},
                          {3, 0, 14}, {3, 60, 14}, {3, 0, 2}};
    for (const auto& [side, degrees, scale] : cases) {
        const Image square{side, side,
                           std::vector(static_cast<std::size_t>(side * side), Colour{0, 0, 0, 255})};
        Texture squareTexture{square};
        const auto quad = quadOf(square, {150, 100}, degrees, scale);
        const auto canvas = filledCanvas(kDust);
        Image expected = *canvas->pixels();
        canvas->paint(squareTexture, quad, Blend::Erase);
        rasterize(expected, square, quad, Blend::Erase);
        const auto& rubbed = canvas->pixels()->pixels;
        std::size_t off = 0;
        for (std::size_t i = 0; i < rubbed.size(); ++i) off += rubbed[i] != expected.pixels[i];
        EXPECT_EQ(off, 0) << side << " x " << side << " turned " << degrees << " at " << scale;
    }
}

TEST(RasterTest, TheClothsBrushIsTakenForRoundUprightOrTurned) {
    // Else each stamp of a fast stroke is rasterised on its own.
    const Image picture = brush();
    Image canvas = *filledCanvas(kDust)->pixels();
    Rubbing rubbing;
    for (const float degrees : {0.0f, 30.0f, 45.0f, 137.0f})
        EXPECT_TRUE(rubbing.take(canvas, picture, quadOf(picture, {150, 100}, degrees, kBrushScale)))
            << degrees;
}

TEST(RasterTest, AQuadThatCoversTheCanvasDrawsAllOfItHoweverFarItsCornersReach) {
    const Image green = uniform({0, 255, 0, 255});
    for (const float reach : {3e9f, 1e20f, std::numeric_limits<float>::max()}) {
        Image canvas{
            static_cast<int>(kCanvas.width), static_cast<int>(kCanvas.height),
            std::vector(static_cast<std::size_t>(kCanvas.width * kCanvas.height), Colour{0, 0, 0, 0})};
        const Rect changed = rasterize(
            canvas, green, quadAt({{{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}}}),
            Blend::Normal);
        EXPECT_EQ(changed.width * changed.height, kCanvas.width * kCanvas.height) << reach;
        EXPECT_EQ(std::ranges::count(canvas.pixels, Colour{0, 255, 0, 255}), canvas.pixels.size()) << reach;
    }
}

TEST(RasterTest, AQuadPlacedNowhereOrFarAwayDrawsOnlyWhereItCovers) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const Image green = uniform({0, 255, 0, 255});
    Texture greenTexture{green};
    // A sliver from the left edge to far beyond the right one, two pixels high.
    const std::array<Vec2, 4> sliver{{{0, 10}, {1e12f, 10}, {1e12f, 12}, {0, 12}}};
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;
        Blend blend;
        int drawn;
    };
    const Case cases[] = {
        {"a corner at NaN, which leaves the other triangle",
         {{{0, 0}, {kNaN, 0}, {100, 100}, {0, 100}}},
         Blend::Normal,
         100 * 101 / 2},
        {"corners at infinity",
         {{{-kInfinity, 0}, {kInfinity, 0}, {kInfinity, 50}, {-kInfinity, 50}}},
         Blend::Normal,
         0},
        {"a stamp at NaN", {{{kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}}}, Blend::Erase, 0},
        {"beyond 2^31 pixels", sliver, Blend::Normal, 2 * static_cast<int>(kCanvas.width)},
        {"rubbing out beyond 2^31 pixels", sliver, Blend::Erase, 2 * static_cast<int>(kCanvas.width)},
    };
    for (const auto& [what, corners, blend, drawn] : cases) {
        const auto canvas = filledCanvas(blend == Blend::Erase ? kDust : Colour{0, 0, 0, 0});
        const Colour untouched = canvas->pixels()->pixels[0];
        canvas->paint(greenTexture, quadAt(corners), blend);
        EXPECT_EQ(
            std::ranges::count_if(canvas->pixels()->pixels, [&](Colour pixel) { return pixel != untouched; }),
            drawn)
            << what;
    }
    const auto canvas = filledCanvas({0, 0, 0, 0});
    // Where the picture is sampled cannot be told, but every place of it is green.
    std::array<Vertex, 4> lost = quadAt({{{0, 0}, {300, 0}, {300, 200}, {0, 200}}});
    for (Vertex& corner : lost) corner.texCoord = {kNaN, 1e30f};
    canvas->paint(greenTexture, lost, Blend::Normal);
    EXPECT_EQ(std::ranges::count(canvas->pixels()->pixels, Colour{0, 255, 0, 255}),
              canvas->pixels()->pixels.size());
}

}  // namespace
}  // namespace engine
