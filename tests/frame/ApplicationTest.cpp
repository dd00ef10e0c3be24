/*
 * Starts the game in a Driver and checks what it tells the host, which language it picks and how
 * it reacts to pausing, resuming and native calls. Tests of startup build their own Driver, with
 * settings.json written beforehand where stored values matter, while the others use the fixture's
 * game. Results are read from recorded events, the store and the game's globals.
 */
#include <fstream>

#include "Classes/frame/Language.h"
#include "engine/storage/Store.h"
#include "tests/GameTest.h"

namespace game {
namespace {

using ApplicationTest = GameTest;

void storeSettings(const replay::TemporaryFolder& data, const std::string& json) {
    // The temporary stream closes the file at the end of this statement, so the text is written
    // out before a Driver starts on the folder.
    std::ofstream{data.path() / "settings.json"} << json;
}

TEST(LaunchTest, TellsTheHostInOrderAndStartsUnsqueezed) {
    const replay::TemporaryFolder data;
    storeSettings(data, R"({"Scale_Ratio": 0.9, "AnalyticsTrackerId": "UA-12345678-9"})");
    Driver game{{.language = "fr", .data = data.path()}};

    EXPECT_THAT(game.names("host"), ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
    EXPECT_EQ(game.last("host", "call_multilang").argument, "13") << "whatever the language is";
    EXPECT_EQ(game.last("host", "setTrackerWithTrackingId").argument, "UA-12345678-9");
    EXPECT_EQ((Size{GlobalSizeX, GlobalSizeY}), Driver::kScreen);
    EXPECT_EQ(director().windowSize(), kDesignSize);
    EXPECT_EQ(game.scene(), "SplashActivity");
    game.wait(0.2);
    EXPECT_EQ(game.scene(), "MainScreen");
    // The stored ratio of 0.9 is not applied at launch.
    EXPECT_EQ(director().runningScene()->scale(), Scale(1));
}

TEST(LaunchTest, GoesOnWhenTheHostLacksAMethod) {
    Driver game{{.missingHostMethods = {"call_multilang", "sendScreen"}}};
    game.waitForScene("MainScreen");
    EXPECT_THAT(game.names("log"), Contains("Failed to find static method of sendScreen"));
}

TEST(LanguageTest, IsTheStoredChoiceOrElseTheDevicesOrElseEnglish) {
    struct Case {
        const char* device;
        const char* settings;
        int expected;
    };
    // The device's code has to match exactly, so "fra", "fr-FR" and "FR" all give 13, which is
    // English. A stored number counts only with IsLocalAppLanguage set, which is why 10 is ignored
    // for "zh". If it is set but the number is out of range, as 55 and -1 are, the result is 13
    // and not the device's 19.
    for (const auto& [device, settings, expected] : {
             Case{"ad", "{}", 0},
             Case{"fr", "{}", 19},
             Case{"af", "{}", 1},
             Case{"el", "{}", 11},
             Case{"em", "{}", 12},
             Case{"eo", "{}", 14},
             Case{"pt", "{}", 38},
             Case{"px", "{}", 39},
             Case{"ro", "{}", 40},
             Case{"zh", "{}", 54},
             Case{"fra", "{}", 13},
             Case{"fr-FR", "{}", 13},
             Case{"f", "{}", 13},
             Case{"FR", "{}", 13},
             Case{"xx", "{}", 13},
             Case{"", "{}", 13},
             Case{"zh", R"({"MyMultiLanguageID": 10})", 54},
             Case{"fr", R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 29})", 29},
             Case{"fr", R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 55})", 13},
             Case{"fr", R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": -1})", 13},
         }) {
        const replay::TemporaryFolder data;
        storeSettings(data, settings);
        const Driver game{{.language = device, .data = data.path()}};
        EXPECT_EQ(LanguageID, expected) << device << settings;
        // Clearing the global shows that the lookup below does not take the language from it.
        LanguageID = 0;
        EXPECT_EQ(QebMultiLanguageString("Story_1"), towerPositions["Story_1"].items.at(expected).text);
    }
}

TEST(LanguageTest, AShortArrayGivesEnglishAndAMissingKeyGivesItself) {
    const Driver game{{.language = "zh"}};
    // Twenty entries still include English at 13 but no longer reach 54, the index for "zh".
    for (PropertyList& texts : towerPositions.items) texts.items.resize(20);
    EXPECT_EQ(QebMultiLanguageString("Story_1"), towerPositions["Story_1"].items[kEnglish].text);
    EXPECT_EQ(QebMultiLanguageString("Story_8"), "Story_8");
}

TEST_F(ApplicationTest, TheBackgroundStopsTimeAndSoundAndTheForegroundHonoursTheSwitches) {
    music = 0;
    game.pause();
    game.wait(1);
    // LaunchTest has left this scene after 0.2 s, so still being here after a whole second means
    // that time stood still.
    EXPECT_EQ(game.scene(), "SplashActivity");
    EXPECT_EQ(audio().effectsVolume() + audio().musicVolume(), 0);
    game.resume();
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().musicVolume(), 0);
    // The first resume sets this flag and leaves the host alone; the second clears it and calls
    // the host.
    EXPECT_TRUE(store().getBool("isResumeOnLangChange"));
    EXPECT_EQ(game.count("host", "gameResumeCallback"), 0);

    game.resume();
    EXPECT_FALSE(store().getBool("isResumeOnLangChange"));
    EXPECT_EQ(game.count("host", "gameResumeCallback"), 1);
}

TEST_F(ApplicationTest, TheHostsNoticesTakeEffect) {
    game.native("isAdColonyAdAvailable");
    EXPECT_TRUE(store().getBool("isAdColonyAdAvailable"));
    game.native("AdColonyVideoShown");
    EXPECT_FALSE(store().getBool("isAdColonyAdAvailable"));
    EXPECT_THAT(game.names("message"), ElementsAre("AdColony ad Available", "AdColony Video Compelte"));

    game.native("saveShareCallback");
    EXPECT_EQ(game.count("host", "showMore"), 1);
    game.goToMap();
    // Drops what was recorded on the way to the map, so that the check below sees only the answer
    // to the next call.
    game.events.clear();
    game.native("saveShareCallback");
    EXPECT_THAT(game.names("host"), IsEmpty()) << "only the home screen gets its button back";
}

}  // namespace
}  // namespace game
