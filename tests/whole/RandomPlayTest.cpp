#include <fstream>

#include "Classes/menus/LevelChain.h"
#include "Classes/menus/LevelScreen.h"
#include "engine/storage/Files.h"
#include "tests/GameTest.h"
#include "tests/whole/RandomPlayer.h"

// Each seed plays five minutes of game time. For a long run, set RANDOM_PLAY_MINUTES, and RANDOM_PLAY_SEED to
// start from another seed.
namespace game {
namespace {

using replay::RandomPlayer;
namespace fs = std::filesystem;

int fromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

std::string latestEvents(const Driver& game) {
    std::string lines;
    for (const replay::Event& event : game.events) {
        if (event.time < game.now() - 20) continue;
        lines += format("%.2f %s %s\n", event.time, event.kind.c_str(), event.name.c_str());
    }
    return lines;
}

class RandomPlayTest : public testing::TestWithParam<int> {
protected:
    /// Runs rounds that go through the levels in turn; in round 0 of each nine the menus get their share.
    void playRounds(Driver& game, const std::function<void(int level)>& round) {
        for (int count = GetParam(); game.now() < 60.0 * fromEnvironment("RANDOM_PLAY_MINUTES", 5); ++count) {
            SCOPED_TRACE(format("seed %u, round %d, from %.2f s", seed, count, game.now()));
            ASSERT_NO_THROW(round(count % (kLevelCount + 1))) << latestEvents(game);
            ASSERT_FALSE(isStatingScreen || isTryPopupOpen || isPerfumeOpen || isJigsaw);
            ASSERT_THAT(game.takeErrors(), testing::Each(expectedError));
            game.events.clear();
        }
    }

    void playWithAllAssets(Driver& game) {
        RandomPlayer child{game, seed};
        game.goToMap();
        playRounds(game, [&](int level) {
            level == 0 ? game.back() : child.playPartOf(level);
            child.goWild(1 + child.below(25));
            child.below(2) == 0 ? child.returnByBackKey() : child.returnByTouch();
        });
    }

    const std::uint32_t seed = fromEnvironment("RANDOM_PLAY_SEED", 1) + GetParam();
    testing::Matcher<std::string> expectedError = Not(testing::_);
};

TEST_P(RandomPlayTest, EveryScreenStillAnswersAfterABurst) {
    Driver game{{.seed = seed}};
    playWithAllAssets(game);
}

TEST_P(RandomPlayTest, AnUnwritableDataFolderOnlyGivesLogLines) {
    Driver game{{.seed = seed, .data = "/dev/null/data"}};
    expectedError = HasSubstr("cannot write");
    playWithAllAssets(game);
}

/// Fills the folder with the game's assets, of which one in `oneIn` is missing, empty, cut short or garbled.
void copyDamaged(const fs::path& folder, std::uint32_t seed, std::uint32_t oneIn) {
    std::mt19937 chance{seed};
    for (const fs::path& file : std::set<fs::path>{fs::directory_iterator{DRUVANE_ASSETS}, {}}) {
        const fs::path copy = folder / file.filename();
        if (chance() % oneIn != 0) {
            fs::create_symlink(file, copy);
            continue;
        }
        std::string bytes = readWhole(file).value();
        switch (chance() % 4) {
            case 0: continue;
            case 1: bytes.clear(); break;
            case 2: bytes.resize(bytes.size() / 2); break;
            default: bytes[chance() % bytes.size()] ^= 0x15;
        }
        std::ofstream{copy} << bytes;
    }
}

TEST_P(RandomPlayTest, BackStillLeadsToTheMapWithAssetsMissingOrDamaged) {
    const replay::TemporaryFolder assets;
    copyDamaged(assets.path(), seed, seed % 2 == 0 ? 1 : 6);
    Driver game{{.seed = seed, .assets = assets.path()}};
    expectedError = testing::_;
    RandomPlayer child{game, seed};
    // The buttons that lead to a level may be missing, so scenes are entered directly.
    playRounds(game, [&](int level) {
        director().replaceScene(level == 0 ? LevelScreen::createScene() : createLevelScene(level));
        input().setEnabled(true);
        child.goWild(10 + child.below(40));
        game.screen();
        game.backTo("MainScreen", 60);
    });
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayTest, testing::Values(0, 3, 6));

}  // namespace
}  // namespace game
