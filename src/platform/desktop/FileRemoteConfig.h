#pragma once

#include <filesystem>
#include <vector>

#include "platform/RemoteConfig.h"

namespace platform {

/// Remote values from JSON files, each an object of keys and values; a later file overrides an earlier one and a
/// missing one is skipped. What is malformed is reported and left out, so the value below it holds.
class FileRemoteConfig final : public RemoteConfig {
public:
    explicit FileRemoteConfig(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

    void SetDefaults(const RemoteValues& defaults, Done done) override;
    void Fetch(Done done) override;
    void Activate(Done done) override;
    std::optional<std::string> Value(std::string_view key) const override;

    /// Set by tests to make the fetch bring nothing.
    bool failFetch = false;

private:
    void Read(const std::filesystem::path& file);

    std::vector<std::filesystem::path> files_;
    RemoteValues defaults_;
    RemoteValues fetched_;
    RemoteValues active_;
};

}  // namespace platform
