#include "hosts/desktop/Gallery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPhotoName = "Princess photo %03d.png";
// A draft is hidden and is no picture, so that no viewer shows it, whole or not.
constexpr std::string_view kDraftStart = ".Princess photo ";
constexpr std::string_view kDraftEnd = ".part";
constexpr std::size_t kCopiedAtOnce = std::size_t{1} << 20;

/// An open file, closed when it goes; -1 if it could not be opened, with the reason in errno.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// Whether the name is the open file's, and not another's or nobody's.
bool names(const fs::path& name, const Descriptor& file) {
    struct stat named = {};
    struct stat opened = {};
    return lstat(name.c_str(), &named) == 0 && fstat(file.get(), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// Copies what is left of one open file to the end of another.
bool copyAll(const Descriptor& from, const Descriptor& to) {
    ssize_t copied = 0;
    do {
        copied = sendfile(to.get(), from.get(), nullptr, kCopiedAtOnce);
    } while (copied > 0);
    return copied == 0;
}

bool isDraft(const std::string& name) { return name.starts_with(kDraftStart) && name.ends_with(kDraftEnd); }

/// A photo being written in the folder under a hidden name of its own. It is locked for as long as it is
/// open, so a draft whose lock is free is one that a killed save left behind. It goes unless it is published.
class Draft {
public:
    /// A draft that cannot be made has no file, and errno tells why.
    explicit Draft(const fs::path& folder) {
        static std::atomic<unsigned> made = 0;
        do {
            path_ =
                folder / engine::format("%s%d-%u%s", kDraftStart.data(), getpid(), ++made, kDraftEnd.data());
            file_ = Descriptor{open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
            // Where a file system has no locks, a draft stays unlocked, and other saves leave it be.
        } while (file_ ? flock(file_.get(), LOCK_EX) == 0 && !names(path_, file_) : errno == EEXIST);
        if (!file_) path_.clear();
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!path_.empty()) unlink(path_.c_str());
    }

    /// Copies the photo in and waits until it is on the disk.
    bool fill(const fs::path& photo) {
        const Descriptor from{open(photo.c_str(), O_RDONLY | O_CLOEXEC)};
        return from && file_ && copyAll(from, file_) && fsync(file_.get()) == 0;
    }

    /// Gives the draft the name, unless something has it. False, with errno, if not.
    bool publish(const fs::path& name) {
        if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
            // Some file systems cannot keep a rename from replacing, though a new link never replaces.
            if (errno != EINVAL || link(path_.c_str(), name.c_str()) != 0) return false;
            unlink(path_.c_str());
        }
        path_.clear();
        return true;
    }

private:
    fs::path path_;
    Descriptor file_;
};

/// Removes the drafts that saves killed half-way left behind, so that they do not pile up.
void removeAbandonedDrafts(const fs::path& folder) {
    std::error_code failure;
    for (fs::directory_iterator entry{folder, failure}, end; !failure && entry != end;
         entry.increment(failure)) {
        const fs::path& path = entry->path();
        if (!isDraft(path.filename())) continue;
        const Descriptor draft{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
        // The name is checked again once the lock is held, for the draft may have been published meanwhile.
        if (draft && flock(draft.get(), LOCK_EX | LOCK_NB) == 0 && names(path, draft)) unlink(path.c_str());
    }
}

/// Publishes the draft under the first free name. Nothing, with errno, if a free name could not be taken.
std::optional<fs::path> publishUnderNewName(Draft& draft, const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path copy = folder / engine::format(kPhotoName, number);
        if (draft.publish(copy)) return copy;
        if (errno != EEXIST) return std::nullopt;
    }
}

std::optional<fs::path> cannotSave(const fs::path& folder, const std::string& reason) {
    engine::logError("cannot save the photo in " + folder.string() + ": " + reason);
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> copyUnderNewName(const fs::path& photo, const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) return cannotSave(folder, failure.message());
    removeAbandonedDrafts(folder);
    Draft draft{folder};
    auto copy = draft.fill(photo) ? publishUnderNewName(draft, folder) : std::nullopt;
    if (!copy) return cannotSave(folder, std::strerror(errno));
    // The new name is on the disk once the folder is synced. A folder that cannot be still holds the photo.
    const Descriptor listing{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (listing) fsync(listing.get());
    return copy;
}

}  // namespace desktop
