/*
 * Turns the pictures in view into moves for the three timed games. matching is the base: it picks
 * shown things by name, and the score, the queue and the targets of the moves are read from what
 * it returns. A play runs from startPlay through playToResult, which calls a move and then steps
 * one frame until the result shows, to tapResultButton or playAgain. Nothing is remembered between
 * calls, so each move judges the screen afresh.
 */
#include "tests/levels/timed/PlayTimedGames.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

namespace game::timed {
namespace {

// In seconds, and longer than the slowest play: the sorting game ends 37.8 s after its story
// closes, countdown included.
constexpr double kLongestPlay = 45;

/// Clear of the window's edges and of the menu button.
bool isInReach(const Shown& thing) { return Rect{20, 60, 728, 800}.contains(thing.box.centre()); }

/// The one digit that follows `prefix` in the thing's name.
int digitAfter(const Shown& thing, std::string_view prefix) { return thing.name.at(prefix.size()) - '0'; }

/// Whether a finger on one would still be within the other's cutting square a frame later.
bool areClose(const Shown& one, const Shown& other) {
    const Vec2 apart = one.node->position() - other.node->position();
    // A thing is not close to itself, so a fruit can be checked against a list that contains it.
    return one.node != other.node && std::abs(apart.x) < 65 && std::abs(apart.y) < 90;
}

void winAndGoOn(Driver& game, void (*move)(Driver&, int)) {
    startPlay(game);
    // A function pointer carries no default arguments, so the limit must be passed; INT_MAX means
    // none.
    playToResult(game, [&] { move(game, INT_MAX); });
    tapResultButton(game, "TryAgain_Next.png");
}

}  // namespace

void playMusicGame(Driver& game) { winAndGoOn(game, tapGoodNote); }
void playFruitGame(Driver& game) { winAndGoOn(game, cutFruit); }
void playSortingGame(Driver& game) { winAndGoOn(game, sortBook); }

std::vector<Shown> matching(const Driver& game, const char* pattern) {
    std::vector<Shown> shown = game.nodes();
    // fnmatch returns 0 for a match, so whatever gives another value is dropped.
    std::erase_if(shown,
                  [pattern](const Shown& each) { return fnmatch(pattern, each.name.c_str(), 0) != 0; });
    return shown;
}

// Takes the first shown name that begins with a digit or a minus, and stoi stops at the first
// other character: "3/60" gives 3 and "00" gives 0. A "-5" that pops up over the play matches too,
// so the score has to be drawn before it. With no such name, at() throws.
int score(const Driver& game) { return std::stoi(matching(game, "[-0-9]*").at(0).name); }

float barPercentage(const Driver& game) {
    for (const Appearance& each : director().runningScene()->appearances()) {
        if (const auto* bar = dynamic_cast<ProgressBar*>(each.node)) return bar->percentage();
    }
    throw std::runtime_error{"there is no bar in " + game.scene()};
}

// The sheet is in the window from the first frame; the card slides in after it.
bool showsResult(const Driver& game) { return !isStatingScreen && game.shows("checklist_black-back.png"); }

bool showsWin(const Driver& game) { return game.shows("congrates_bg1.png"); }

void forgetEvents(Driver& game) {
    std::erase_if(game.events, [](const replay::Event& event) { return event.kind != "error"; });
}

void startPlay(Driver& game) {
    game.closeStory();
    // The countdown's pictures need not be there right after the story closes. Without this first
    // wait the second could return before the countdown has begun.
    game.waitUntil([&] { return !matching(game, "StartScreen_*").empty(); });
    game.waitUntil([&] { return matching(game, "StartScreen_*").empty(); });
}

void playToResult(Driver& game, const std::function<void()>& move) {
    // The result is checked before each move, so no move is made once it shows. The deadline turns
    // a play that never ends into an error instead of an endless loop.
    for (const double deadline = game.now() + kLongestPlay; !showsResult(game); game.step()) {
        if (game.now() > deadline) throw std::runtime_error{"the play did not end"};
        move();
    }
    game.wait(0.5);
}

void tapResultButton(Driver& game, const std::string& button) {
    game.wait(0.6);
    game.tapOn(button);
}

void playAgain(Driver& game) {
    const std::string level = game.scene();
    // A replay loads a scene of the same name, so the new one is recognised by the count of scene
    // events going up. The count must be taken before the tap.
    const int plays = game.count("scene", level);
    tapResultButton(game, showsWin(game) ? "TryAgain_Replay.png" : "playagain_button1.png");
    game.waitUntil([&] { return game.count("scene", level) > plays && input().isEnabled(); });
    // Does not wait for a countdown to appear first, as startPlay does: the music game counts down
    // before the new scene loads and not again in it.
    game.waitUntil([&] { return matching(game, "StartScreen_*").empty(); });
}

void tapGoodNote(Driver& game, int limit) {
    for (const Shown& note : matching(game, "Phase2_Music_Note?.png")) {
        const bool isInBubble = dynamic_cast<Sprite*>(note.node->parent()) != nullptr;
        // Notes 1 and 2 are worth 1, 3 and 4 are worth 2, 5 and 6 are worth 3. Knowing this before
        // the tap keeps the score from going over the limit.
        const int points = (digitAfter(note, "Phase2_Music_Note") + 1) / 2;
        if (isInBubble && isInReach(note) && score(game) + points <= limit)
            return game.tap(note.box.centre());
    }
}

void cutFruit(Driver& game, int limit) {
    if (score(game) >= limit) return;
    std::vector<Shown> flying = matching(game, "p3_MainFruit*");
    std::ranges::copy(matching(game, "p3_Fruit*_[LR].png"), std::back_inserter(flying));
    for (const Shown& fruit : flying) {
        if (fruit.name == "p3_MainFruit13.png" || fruit.opacity < 255 || !isInReach(fruit)) continue;
        // The list still holds bombs and things out of reach, so a fruit near any of them is left
        // alone. One touch then cuts one thing, and the score cannot jump past the limit by two.
        const bool isAlone =
            std::ranges::none_of(flying, [&](const Shown& other) { return areClose(fruit, other); });
        if (isAlone) return game.tap(fruit.box.centre());
    }
}

void sortBook(Driver& game, int limit) {
    if (score(game) >= limit) return;
    swipe(game, queue(game).front().box.centre(), 90 * sideOfFrontBook(game));
    game.wait(0.3);
}

Shown waitFor(Driver& game, const char* pattern) {
    std::vector<Shown> found;
    game.waitUntil([&] {
        // Filled anew at each check, so what is returned is as it stood on the last frame, not
        // when it first appeared.
        found = matching(game, pattern);
        std::erase_if(found, std::not_fn(isInReach));
        return !found.empty();
    });
    return found.at(0);
}

std::vector<Shown> queue(const Driver& game) { return matching(game, "p4_Box?_Item*"); }

int typeOf(const Shown& book) { return digitAfter(book, "p4_Box"); }

float sideOfFrontBook(const Driver& game) {
    // The digit in a book's name is also that of its box: a book "p4_Box3_Item…" belongs in
    // "p4_Box_3.png".
    return game.placeOf(format("p4_Box_%d.png", typeOf(queue(game).front()))).x < kCentre.x ? -1 : 1;
}

void swipe(Driver& game, Vec2 from, float across) { game.drag(from, from + Vec2{across, 0}, 3); }

}  // namespace game::timed
