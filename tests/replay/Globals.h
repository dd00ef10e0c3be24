#pragma once

#include <optional>
#include <string>

namespace replay {

/// A game-state global that is a number or a flag; an array's entry as "IsFirstTimeStory[9]".
std::optional<double> globalValue(const std::string& name);

/// Puts them all back to what they are in a fresh process.
void resetGlobals();

}  // namespace replay
