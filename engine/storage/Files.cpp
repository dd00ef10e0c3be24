/*
 * Reads files whole into memory, and replaces them by way of a draft that takes the old file's
 * name once its bytes are on disk. Files resolves asset names and remembers which it has reported;
 * readWhole and writeWhole work on plain paths and keep no state.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"

namespace engine {
namespace {

// fflush hands the C library's buffer to the system and fsync sends it on to the disk. Both must
// succeed before the rename, or a crash could leave the final name on incomplete content.
bool writeToDisk(const std::filesystem::path& path, const std::string& bytes) {
    const Owned<std::FILE, std::fclose> file{std::fopen(path.c_str(), "wb")};
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Files::Files(std::filesystem::path assets, std::filesystem::path writable)
    : assets_(std::move(assets)), writable_(std::move(writable)) {
    // A failure is dropped here because writeWhole logs when it cannot write into the folder.
    std::error_code reportedByEachWrite;
    std::filesystem::create_directories(writable_, reportedByEachWrite);
}

std::optional<std::string> Files::read(const std::string& name) {
    std::optional<std::string> bytes = readWhole(assetPath(name));
    if (bytes && !bytes->empty()) return bytes;
    reportBad(name, bytes ? "is empty" : "is missing");
    return std::nullopt;
}

void Files::reportBad(const std::string& name, const std::string& fault) {
    // Only the name counts: a second, different fault of the same file is not logged.
    if (reported_.insert(name).second) logError(name + " " + fault);
}

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path draft = path.string() + ".part";
    // The draft lies in the same folder, so rename can swap it in as one step.
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    logError(format("cannot write %s: %s", path.c_str(), std::strerror(errno)));
    unlink(draft.c_str());
    return false;
}

}  // namespace engine
