#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/Paths.h"

namespace platform {

namespace fs = std::filesystem;

fs::path UnusedName(const fs::path& file, std::string_view label) {
    for (int number = 1;; ++number) {
        const fs::path name = fmt::format("{}.{}-{}", file.string(), label, number);
        if (!fs::exists(name)) return name;
    }
}

void CopyFiles::Write(const fs::path& file, std::string_view bytes) { WriteFile(file, bytes); }

void CopyFiles::Name(const fs::path& file, const fs::path& second) {
    std::error_code unlinkable;
    fs::create_hard_link(file, second, unlinkable);
    if (!unlinkable) return;
    try {
        fs::copy_file(file, second);
        fs::last_write_time(second, fs::last_write_time(file));
    } catch (...) {
        std::error_code ignored;
        fs::remove(second, ignored);
        throw;
    }
}

void CopyFiles::Rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void CopyFiles::Remove(const fs::path& file) { fs::remove(file); }

// The lock is on the folder itself, which needs no file and so works on a read-only disk too.
FolderLock::FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("The game is already running with the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace platform
