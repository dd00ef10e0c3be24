#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

// The vocabulary of action chains. Times are seconds and come last; a time of 0 takes effect at once.
// An action starts on the frame after `Node::run`, and ends exactly on its target.
namespace engine {

// Composing

Action sequence(std::vector<Action> steps);
/// Lasts as long as the longest step.
Action together(std::vector<Action> steps);
Action repeat(unsigned times, Action action);
/// An action that takes no time is repeated once a frame.
Action forever(Action action);

template <std::convertible_to<Action>... Steps>
Action sequence(Action first, Steps... rest) {
    return sequence(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

template <std::convertible_to<Action>... Steps>
Action together(Action first, Steps... rest) {
    return together(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

// Easing

Action backIn(Action action);
Action backOut(Action action);
Action bounceOut(Action action);
/// With a period of 1: one soft overshoot.
Action elasticOut(Action action);
Action exponentialOut(Action action);
Action sineIn(Action action);
Action sineOut(Action action);

// Changing over time

Action wait(float seconds);
/// Moves and jumps that run at the same time on one node add up.
Action moveTo(Vec2 position, float seconds);
Action moveBy(Vec2 offset, float seconds);
Action jumpTo(Vec2 position, float height, int jumps, float seconds);
Action jumpBy(Vec2 offset, float height, int jumps, float seconds);
Action scaleTo(Scale scale, float seconds);
/// Clockwise degrees, the short way round.
Action rotateTo(float degrees, float seconds);
Action rotateBy(float degrees, float seconds);
Action fadeTo(int opacity, float seconds);
Action tintTo(Colour colour, float seconds);
/// For a `ProgressBar`.
Action progressTo(float percentage, float seconds);
/// For a `Sprite`: shows the pictures in turn, and keeps the last.
Action flipBook(std::vector<std::string> pictures, float secondsEach);

// Changing at once

Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

/// Calls the scene's logic. Like timers, it is skipped once the node's scene is leaving.
Action call(std::function<void()> function);

template <class Object, class Class>
Action call(Object* object, void (Class::*method)()) {
    return call([object, method] { (object->*method)(); });
}

}  // namespace engine
