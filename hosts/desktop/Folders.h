#pragma once

#include <filesystem>

// The user's folders, as the desktop's conventions place them.
namespace desktop {

/// Where the settings and the latest photo are kept.
std::filesystem::path dataFolder();
std::filesystem::path picturesFolder();

}  // namespace desktop
