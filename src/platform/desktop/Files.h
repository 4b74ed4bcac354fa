/// What the stores of the data folder need of the file system.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// `file` + "." + `label` + "-N", for the first N that is not taken.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view label);

/// Sole use of a folder among processes. The system releases it however the process ends.
class FolderLock {
public:
    /// Throws when the folder cannot be opened or somebody else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace platform
