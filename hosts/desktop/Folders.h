#pragma once

#include <filesystem>
#include <optional>

// The user's folders, as the desktop's conventions place them.
namespace desktop {

/// Where the settings and the latest photo are kept.
std::filesystem::path dataFolder();
std::filesystem::path picturesFolder();

/// Copies a photo into the folder under a name that nothing there has. Nothing, with a log line, on failure.
std::optional<std::filesystem::path> copyUnderNewName(const std::filesystem::path& photo,
                                                      const std::filesystem::path& folder);

}  // namespace desktop
