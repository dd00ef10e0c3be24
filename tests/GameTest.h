#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/replay/Driver.h"

namespace game {

using replay::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A test of the real game, freshly launched. It fails if the game logs an error that the test has not taken.
class GameTest : public testing::Test {
protected:
    explicit GameTest(replay::Options options = {}) : game(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(game.names("error"), IsEmpty()); }

    /// The errors so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() {
        std::vector<std::string> errors = game.names("error");
        std::erase_if(game.events, [](const replay::Event& event) { return event.kind == "error"; });
        return errors;
    }

    /// From now on the photo file cannot be replaced, even by the superuser; an earlier one stays.
    void blockPhotoWrites() { std::filesystem::create_directory(game.dataFolder() / "Image_Save.png.part"); }

    Driver game;
};

}  // namespace game
