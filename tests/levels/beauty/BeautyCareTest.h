/*
 * Fixture for tests of level 1: its constructor opens the level and closes the story, and the
 * accessors then read the running scene anew at each call.
 */
#pragma once

#include "Classes/levels/beauty/PrincessSkeleton.h"
#include "tests/GameTest.h"
#include "tests/levels/beauty/PlayBeautyCare.h"

namespace game {

/// Starts on the frame when the story of level 1 has closed.
class BeautyCareTest : public GameTest {
protected:
    BeautyCareTest() {
        game.openLevel(1);
        game.closeStory();
    }

    // A node of another type makes this cast to a reference throw std::bad_cast.
    PrincessSkeleton& girl() { return dynamic_cast<PrincessSkeleton&>(*game.find("Girl.json").value().node); }
    int played(const std::string& sound) const { return game.count("sound", sound); }
    Colour colourOf(const std::string& picture) const { return game.find(picture).value().node->colour(); }

    std::ptrdiff_t shown(const std::string& picture) const {
        return std::ranges::count(game.nodes(), picture, &replay::Shown::name);
    }
};

}  // namespace game
