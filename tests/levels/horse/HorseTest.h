#pragma once

#include "tests/GameTest.h"
#include "tests/levels/horse/PlayHorse.h"

namespace game::horse {

/// Level 6 with its story closed and its tools in reach.
class HorseTest : public GameTest {
protected:
    enum class Step { Jigsaw = 1, Tyres, Comb, Food, Shower };

    HorseTest() {
        game.openLevel(6);
        begin(game);
    }

    /// Does everything that comes before that step.
    void playUpTo(Step step) {
        constexpr std::array kSteps{wipeCart, solveJigsaw, chooseTyre, combHorse, feedHorse};
        for (int i = 0; i < static_cast<int>(step); ++i) kSteps[i](game);
    }

    template <class T>
    T& node(const std::string& name) {
        return dynamic_cast<T&>(*game.find(name).value().node);
    }
    Skeleton& pony() { return node<Skeleton>("Horse_Final.json"); }
    float progress() { return node<ProgressBar>("Progress-front.png").percentage(); }
    int heard(const std::string& sound) const { return game.count("sound", sound); }

    /// Opens the checklist, counts its ticks and closes it.
    long ticks() {
        game.tapOn("p6_Checklist_Btn.png");
        game.wait(3);
        const long count = std::ranges::count(game.nodes(), "Dressup_Right.png", &replay::Shown::name);
        game.tapOn("Story_Close.png");
        game.wait(1);
        return count;
    }
};

}  // namespace game::horse
