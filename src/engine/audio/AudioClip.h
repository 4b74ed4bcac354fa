#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// A sound that the build rendered from a score in content/audio, known by the score's name.
struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;

    /// Nothing when there is no readable clip of that name.
    static std::optional<AudioClip> Find(std::string_view name);
    /// Any WAV file, as a clip.
    static std::optional<AudioClip> FromFile(const std::filesystem::path& file);
};
