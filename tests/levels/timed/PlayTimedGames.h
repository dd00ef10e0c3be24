#pragma once

#include <climits>

#include "tests/replay/Driver.h"

// Plays the three timed games by sight and touch alone.
namespace game::timed {

using replay::Driver;
using replay::Shown;

/// Each starts just after the fade into its level, wins it, and ends just after tapping Next.
void playMusicGame(Driver& game);
void playFruitGame(Driver& game);
void playSortingGame(Driver& game);

// What shows

/// What shows under a name that matches the shell pattern, in drawing order.
std::vector<Shown> matching(const Driver& game, const char* pattern);
int score(const Driver& game);
float barPercentage(const Driver& game);
bool showsResult(const Driver& game);
bool showsWin(const Driver& game);
/// Forgets what has been recorded so far, except errors.
void forgetEvents(Driver& game);

// The frame

/// Closes the story and waits until the play field is open.
void startPlay(Driver& game);
/// Makes the move before every frame until a result shows.
void playToResult(
    Driver& game, const std::function<void()>& move = [] {});
/// Waits until the result popup takes taps, and taps that button.
void tapResultButton(Driver& game, const std::string& button);
/// Taps Replay and waits until the new play field is open.
void playAgain(Driver& game);

// Moves. Each does nothing if there is nothing to do, or if it would take the score above `limit`.

void tapGoodNote(Driver& game, int limit = INT_MAX);
void cutFruit(Driver& game, int limit = INT_MAX);
void sortBook(Driver& game, int limit = INT_MAX);

/// Waits until something that matches is well inside the window.
Shown waitFor(Driver& game, const char* pattern);
/// The three books of the queue, from the front.
std::vector<Shown> queue(const Driver& game);
int typeOf(const Shown& book);
/// Which way the front book's box lies: -1 to the left, 1 to the right.
float sideOfFrontBook(const Driver& game);
void swipe(Driver& game, engine::Vec2 from, float across);

}  // namespace game::timed
