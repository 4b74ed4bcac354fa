/// What the stores of the data folder need of the file system.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// `file` + "." + `label` + "-N", for the first N that is not taken.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view label);

/// What the store does to the files of its copies, each operation whole or not at all; every failure throws. A test
/// stands a disk in its place that fails at any of them.
class CopyFiles {
public:
    virtual ~CopyFiles() = default;
    /// Creates or replaces the file; leaves none behind when it fails.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes);
    /// A second name for `file` (a copy where the disk has no links), which keeps the time at which it was written;
    /// leaves none behind when it fails.
    virtual void Name(const std::filesystem::path& file, const std::filesystem::path& second);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Nothing to do when the file is missing.
    virtual void Remove(const std::filesystem::path& file);
};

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
