#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

/// A few bytes beside the store that count the saves it has committed, written in place after each one. A store that
/// opens with fewer saves than its mark says has lost the rest: a kill, then damage to its log, for instance.
class SaveMark {
public:
    explicit SaveMark(std::filesystem::path file) : file_(std::move(file)) {}
    ~SaveMark();
    SaveMark(const SaveMark&) = delete;
    SaveMark& operator=(const SaveMark&) = delete;

    /// The count last written, or nothing when there is no mark. A mark that cannot be read is logged and taken for
    /// none: it only ever costs the word of a loss.
    std::optional<std::uint64_t> Read() const;

    /// Never throws. A mark that cannot be written is logged once for each outage.
    void Write(std::uint64_t saves);

    const std::filesystem::path& File() const { return file_; }

private:
    bool Open();

    std::filesystem::path file_;
    int descriptor_ = -1;
    bool failing_ = false;
};

}  // namespace platform
