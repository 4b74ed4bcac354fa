/*
 * Finds clips by name and measures their length from the WAV data. The samples are freed at once,
 * since a clip keeps only its path and duration.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <map>
#include <string>

#include "engine/core/Paths.h"

std::optional<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    SDL_AudioSpec wave;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wave, &samples, &bytes)) return std::nullopt;
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 32000 Hz this is 32000 * 2 * 16 / 8 = 128000, so 256000 bytes last 2
    // seconds.
    const int bytesPerSecond = wave.freq * wave.channels * SDL_AUDIO_BITSIZE(wave.format) / 8;
    return AudioClip{file, static_cast<float>(bytes) / static_cast<float>(bytesPerSecond)};
}

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>> known;
    // A miss is remembered too, so a file added after the first lookup is not noticed.
    const auto [entry, isNew] = known.try_emplace(std::string(name));
    if (isNew) entry->second = FromFile(Paths::Assets() / "audio" / (entry->first + ".wav"));
    return entry->second;
}
