#pragma once

#include "tests/GameTest.h"
#include "tests/levels/dressup/PlayDressup.h"

namespace game {

/// Starts in level 5, with the wardrobe ready and no event recorded but errors.
class DressupTest : public GameTest {
protected:
    void SetUp() override {
        game.openLevel(5);
        startDressup(game);
        forgetEvents();
    }

    void forgetEvents() {
        std::erase_if(game.events, [](const replay::Event& event) { return event.kind != "error"; });
    }

    void tapAndWait(const std::string& picture, double seconds) {
        game.tapOn(picture);
        game.wait(seconds);
    }

    int played(const std::string& sound) const { return game.count("sound", sound); }

    /// The pictures in the window whose names start like that, in drawing order.
    std::vector<std::string> showing(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const replay::Shown& shown : game.nodes()) {
            if (shown.name.starts_with(prefix)) names.push_back(shown.name);
        }
        return names;
    }
};

}  // namespace game
