/*
 * Drives the game with random but repeatable input. A round may first play part of a level by its
 * script, then make wild moves, and at last find its way back to the map by one kind of input
 * alone. All choices come from the player's own generator through below(), so adding or reordering
 * a draw changes everything that follows for a given seed.
 */
#include "tests/whole/RandomPlayer.h"

#include <algorithm>
#include <utility>
#include "tests/whole/PlayThrough.h"

namespace replay {
namespace {

constexpr Rect kWindow = Rect::of(game::kDesignSize);
constexpr double kLongestLevel = 75;
constexpr double kPatience = 45;

// Good numbers, an empty text, a negative number, a word, and a number too large for 32 bits.
constexpr const char* kBannerTexts[] = {"99", "99", "89", "79", "", "-4", "banner", "99999999999"};

// The ways out, each of which is tried whenever it shows.
constexpr const char* kExits[] = {
    "Story_Close.png",   "UI_close.png",          "PopUp_Close.png", "Dressup_SubPanel_Close.png",
    "thanks-button.png", "playagain_button0.png", "UI_menu.png"};

// Thrown out of the step hook to leave a level's script at any depth.
struct Interrupted {};

}  // namespace

void RandomPlayer::playPartOf(int level) {
    game_.openLevel(level);
    // Counted in frames: below(4500) / 60.0 gives an end between 0 and just under 75 s from now.
    const double end = game_.now() + below(static_cast<int>(kLongestLevel * 60)) / 60.0;
    game_.afterStep = [this, end] {
        if (game_.now() >= end) throw Interrupted{};
    };
    try {
        levelScripts()[level - 1].play(game_);
    } catch (const Interrupted&) {
        // Perhaps with the finger still down, which is one more thing that the game must survive.
    }
    // Without this, the next step after the end would throw again, with nothing here to catch it.
    game_.afterStep = {};
}

// After one move in four the pause may last up to 60 frames, otherwise up to 6. The last call
// replaces whatever banner text the moves left behind.
void RandomPlayer::goWild(double seconds) {
    for (const double end = game_.now() + seconds; game_.now() < end; pause(below(4) == 0 ? 60 : 6))
        makeMove();
    game_.native("ScaleMyView", "99");
}

// Out of 100 draws, 50 are taps, 18 double taps, 24 scribbles, 3 Back, 2 a tap during a pause, 2 a
// banner text and 1 the share callback.
void RandomPlayer::makeMove() {
    const int draw = below(100);
    if (draw < 50) {
        game_.tap(aim());
    } else if (draw < 68) {
        const Vec2 point = aim();
        game_.tap(point);
        pause(12);
        game_.tap(point);
    } else if (draw < 92) {
        scribble();
    } else if (draw < 95) {
        game_.back();
    } else if (draw < 97) {
        game_.pause();
        game_.tap(aim());
        game_.resume();
    } else if (draw < 99) {
        game_.native("ScaleMyView", kBannerTexts[below(std::size(kBannerTexts))]);
    } else {
        game_.native("saveShareCallback");
    }
}

// Aims at a random node rather than a random point, so small buttons are hit as often as large
// pictures. With no nodes it uses the whole window. Both edges can be hit, since the share runs
// from 0 to 100 per cent.
Vec2 RandomPlayer::aim() {
    const std::vector<Shown> shown = game_.nodes();
    const Rect area =
        shown.empty() ? kWindow : shown[below(static_cast<int>(shown.size()))].box.overlap(kWindow);
    return {area.x + area.width * below(101) / 100.0, area.y + area.height * below(101) / 100.0};
}

// Draws one to four joined strokes without lifting the finger; the exchange starts each stroke
// where the last one ended. Back may come in the middle of the touch.
void RandomPlayer::scribble() {
    Vec2 finger = aim();
    game_.down(finger);
    for (int strokes = 1 + below(4); strokes > 0; --strokes) {
        const Vec2 from = std::exchange(finger, aim());
        const int moves = 1 + below(25);
        for (int i = 1; i <= moves; ++i) game_.move(lerp(from, finger, static_cast<float>(i) / moves));
        if (below(20) == 0) game_.back();
    }
    game_.up(finger);
}

void RandomPlayer::returnByBackKey() {
    returnBy("the Back key", [this] { game_.back(); });
}

void RandomPlayer::returnByTouch() {
    returnBy("touches", [this] {
        for (const Shown& shown : game_.nodes()) {
            const bool isExit = std::ranges::find(kExits, shown.name) != std::end(kExits);
            // The scene is asked again for each node, because an earlier tap in this same pass may
            // already have led to the map.
            if (!isExit || game_.scene() == "LevelScreen") continue;
            const Vec2 exit = shown.box.overlap(kWindow).centre();
            // In the photo shoot a character over the menu button is taken up in its place: move it aside.
            game_.scene() == "Phase8_Capture" ? game_.drag(exit, kWindow.centre()) : game_.tap(exit);
        }
    });
}

void RandomPlayer::returnBy(const char* means, const std::function<void()>& attempt) {
    // An interrupted script may have left the finger down.
    game_.up({0, 0});
    game_.wait(2.5);  // lets a way out that was already taken arrive
    // Tries again every 0.7 s until the map is there, and gives up after 45 s of game time.
    for (const double end = game_.now() + kPatience; game_.scene() != "LevelScreen"; game_.wait(0.7)) {
        if (game_.now() > end) throw std::runtime_error{game_.scene() + " cannot be left by " + means};
        // On the home screen Play leads on, but an open language popup has to be closed first.
        if (game_.scene() != "MainScreen" || game::isMultiLanguagePopupOpen) {
            attempt();
        } else if (game_.shows("MN_playBtn.png")) {
            game_.tapOn("MN_playBtn.png");
        }
    }
    game_.closeStory();
}

}  // namespace replay
