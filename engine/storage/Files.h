#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// The two folders of the game: the assets, and the one it may write to. The engine owns it.
class Files {
public:
    Files(std::filesystem::path assets, std::filesystem::path writable);

    /// A full path stays as it is.
    std::filesystem::path assetPath(const std::string& name) const { return assets_ / name; }
    std::filesystem::path writablePath(const std::string& name) const { return writable_ / name; }

    /// An asset's bytes; nothing, with a report, if it is missing or empty.
    std::optional<std::string> read(const std::string& name);
    /// Logs what is wrong with a file, once however often it is asked for.
    void reportBad(const std::string& name, const std::string& fault);

private:
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    std::set<std::string> reported_;
};

Files& files();

std::optional<std::string> readWhole(const std::filesystem::path& path);
/// Replaces the file whole or not at all. A failure is logged.
[[nodiscard]] bool writeWhole(const std::filesystem::path& path, const std::string& bytes);

}  // namespace engine
