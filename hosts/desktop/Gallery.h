#pragma once

#include <filesystem>
#include <optional>

// The game's copies of its photos in a folder of the user's, where other programs, and other games, write
// too. A copy takes its name only once it is whole on disk, and it never replaces anything.
namespace desktop {

/// Copies a photo into the folder under the first "Princess photo NNN.png" that nothing there has. Nothing,
/// with a log line, on failure.
std::optional<std::filesystem::path> copyUnderNewName(const std::filesystem::path& photo,
                                                      const std::filesystem::path& folder);

}  // namespace desktop
