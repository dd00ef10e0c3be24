#pragma once

#include "tests/Expectations.h"
#include "tests/replay/Driver.h"

namespace game {

using replay::Driver;

/// A test of the real game, freshly launched. It fails if the game logs an error that the test has not taken.
class GameTest : public testing::Test {
protected:
    explicit GameTest(replay::Options options = {}) : game(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(game.names("error"), IsEmpty()); }

    std::vector<std::string> takeErrors() { return game.takeErrors(); }

    /// From now on the photo file cannot be replaced, even by the superuser; an earlier one stays.
    void blockPhotoWrites() { std::filesystem::create_directory(game.dataFolder() / "Image_Save.png.part"); }

    Driver game;
};

}  // namespace game
