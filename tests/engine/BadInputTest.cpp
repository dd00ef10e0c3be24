#include "engine/storage/Store.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using BadInputTest = EngineTest;

TEST_F(BadInputTest, ADamagedAssetGivesOneLineNamingItAndTheGameGoesOn) {
    write("whole.json", gameAsset("main2.json"));
    write("whole.atlas", R"({"pages": []})");
    const auto picture = [this](const std::string& file) { addSprite({.at = {300, 300}}, file); };
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {"fire.png", picture},
        {"Phase8_Background2.jpg", picture},
        {"Wow.mp3", [](const auto& file) { audio().playEffect(file); }},
        {"main screen.mp3", [](const auto& file) { audio().playMusic(file); }},
        {"aparajb_0.ttf", [this](const auto& file) { scene->add(Label::create("a", {.font = file})); }},
        {"sound2.plist", [this](const auto& file) { scene->add(ParticleSystem::create(file)); }},
        {"main2.json",
         [this](const auto& file) {
             scene->add(Skeleton::create(file, "whole.atlas"))->setAnimation(1, "Idle");
         }},
        {"main2.atlas", [this](const auto& file) { scene->add(Skeleton::create("whole.json", file)); }},
    };
    for (const auto& [sample, use] : kinds) {
        write("empty " + sample, "");
        const std::string whole = gameAsset(sample);
        write("truncated " + sample, whole.substr(0, whole.size() / 2));
        write("malformed " + sample, R"({"bones": 7, "pages": [1]})");
        for (const std::string damage : {"missing ", "empty ", "truncated ", "malformed "}) {
            use(damage + sample);
            use(damage + sample);
            rig.step();
            rig.screen();
            EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr(damage + sample)));
        }
    }
}

TEST_F(BadInputTest, APictureDamagedInsideIsReportedWhenItIsDrawn) {
    write("rotten.png", gameAsset("fire.png").replace(60, 40, 40, 'x'));
    addSprite({.at = {300, 300}}, "rotten.png");
    EXPECT_EQ(pixelAt({300, 300}), kBlack);
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("rotten.png")));
}

TEST_F(BadInputTest, AFailedWriteIsReportedAndLeavesTheEarlierFileWhole) {
    const auto file = rig.dataFolder() / "kept.json";
    EXPECT_TRUE(Store{file}.setNumber("n", 1));
    std::filesystem::create_symlink("/dev/full", file.string() + ".part");
    Store unlucky{file};
    EXPECT_FALSE(unlucky.setNumber("n", 2));
    EXPECT_EQ(unlucky.getInt("n"), 2);
    EXPECT_EQ(Store{file}.getInt("n"), 1);
    EXPECT_FALSE(rig.shot(rig.dataFolder() / "no such folder/a.png"));
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("kept.json"), HasSubstr("a.png")));
}

TEST_F(BadInputTest, ADamagedStoreOrAValueOfTheWrongTypeReadsAsTheDefault) {
    write("cut.json", R"({"flag": true, "n": )");
    write("odd.json", R"({"flag": "yes", "n": true})");
    for (const char* file : {"cut.json", "odd.json"}) {
        const Store damaged{assets.path() / file};
        EXPECT_FALSE(damaged.getBool("flag"));
        EXPECT_EQ(damaged.getInt("n"), 0);
    }
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("cut.json")));
}

}  // namespace
}  // namespace engine
