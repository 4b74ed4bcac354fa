#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A file of JSON lines that cannot grow without bound: when it is full it replaces the one older file.
class EventLog {
public:
    static constexpr std::uintmax_t kDefaultCapacity = 512 * 1024;

    explicit EventLog(std::filesystem::path file, std::uintmax_t capacity = kDefaultCapacity)
        : file_(std::move(file)), capacity_(capacity) {}

    /// Stamps the entry with the calendar time. A line that cannot be written is lost, and play goes on.
    void Append(nlohmann::json entry) const;

private:
    std::filesystem::path file_;
    std::uintmax_t capacity_;
};

}  // namespace platform
