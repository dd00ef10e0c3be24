#pragma once

#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "tests/Expectations.h"
#include "tests/replay/Rig.h"

namespace engine {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kBlack{0, 0, 0};

/// The engine alone, with an empty scene running in a window of one pixel to the unit, and an asset folder
/// that holds three 100 x 100 pictures: "red.png", "green.png" and "blue.png".
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        paint("red.png", kRed);
        paint("green.png", kGreen);
        paint("blue.png", kBlue);
        director().replaceScene(scene);
        rig.step();
    }
    void TearDown() override { EXPECT_THAT(rig.names("error"), IsEmpty()); }

    void paint(const std::string& name, Colour colour) {
        EXPECT_TRUE((Image{100, 100, std::vector(100 * 100, colour)}.savePng(assets.path() / name)));
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream{assets.path() / name} << bytes;
    }
    static std::string gameAsset(const std::string& name) {
        return readWhole(std::filesystem::path{DRUVANE_ASSETS} / name).value();
    }

    Handle<Sprite> addSprite(const Placement& placement = {}, const std::string& file = "red.png") {
        return scene->add(Sprite::create(file), placement);
    }
    Colour pixelAt(Vec2 point) { return rig.pixelAt(point); }
    int drawCallsOfAFrame() {
        const int before = renderer().drawCalls();
        director().draw();
        return renderer().drawCalls() - before;
    }

    replay::TemporaryFolder assets;
    replay::Rig rig{{.assets = assets.path()}};
    Ptr<Scene> scene = Scene::create();
};

}  // namespace engine
