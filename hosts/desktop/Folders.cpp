#include "hosts/desktop/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

fs::path home() { return fromEnvironment("HOME", "."); }

}  // namespace

fs::path dataFolder() { return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "druvane"; }

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kInHome = "$HOME/";
    std::ifstream names{fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(names, line);) {
        const std::size_t end = line.find('"', kKey.size());
        if (!line.starts_with(kKey) || end == std::string::npos) continue;
        const std::string folder = line.substr(kKey.size(), end - kKey.size());
        return home() / (folder.starts_with(kInHome) ? folder.substr(kInHome.size()) : folder);
    }
    return home() / "Pictures";
}

}  // namespace desktop
