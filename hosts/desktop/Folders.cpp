#include "hosts/desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFirstEntrySize = 1024;  // bytes; most entries in the password database are far smaller

/// The variable's value if it is a full path; the desktop ignores any other.
const char* fullPathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : nullptr;
}

fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = fullPathIn(variable);
    return value ? value : fallback;
}

/// The user's home folder in the password database, or the root when the user has none there.
fs::path fromPasswordDatabase() {
    std::vector<char> text(kFirstEntrySize);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, text.data(), text.size(), &found) == ERANGE) {
        text.resize(2 * text.size());
    }
    return found && found->pw_dir && *found->pw_dir == '/' ? found->pw_dir : "/";
}

fs::path home() {
    const char* value = fullPathIn("HOME");
    return value ? value : fromPasswordDatabase();
}

/// A folder of the user's settings, where "$HOME" stands for the home folder, alone or at the start.
fs::path inHome(const std::string& folder) {
    constexpr std::string_view kHome = "$HOME", kInHome = "$HOME/";
    if (folder == kHome) return home();
    return home() / (folder.starts_with(kInHome) ? folder.substr(kInHome.size()) : folder);
}

}  // namespace

fs::path dataFolder() { return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "druvane"; }

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    std::ifstream names{fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(names, line);) {
        const std::size_t end = line.find('"', kKey.size());
        if (line.starts_with(kKey) && end != std::string::npos)
            return inHome(line.substr(kKey.size(), end - kKey.size()));
    }
    return home() / "Pictures";
}

}  // namespace desktop
