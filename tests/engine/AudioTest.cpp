/*
 * Tests playback timing, channel sharing and distance fading without audible sound. The playing
 * test repeats the same steps with a driver that works and one that does not exist, so game
 * behaviour may not depend on the hardware. Tests that open a device set the driver variable
 * first, since SDL reads it when audio starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "support/Frames.h"
#include "support/LogSpy.h"

namespace {

Ref<AudioSource> MakeSource(const std::string& clip) {
    const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
}

/// The parameter is SDL's audio driver: one that swallows sound, and one that does not exist.
class AudioWithDriver : public testing::TestWithParam<const char*> {};

TEST_P(AudioWithDriver, PlayingFollowsTheRealClock) {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    const LogSpy log;
    const AudioDevice device;
    EXPECT_EQ(AudioDevice::IsOpen(), std::string_view(GetParam()) == "dummy");

    const auto once = MakeSource("rotor");
    const auto looping = MakeSource("rotor");
    const auto missing = MakeSource("no such clip");
    looping->loop = true;
    for (const auto& source : AudioSource::All()) source->Play();
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_FLOAT_EQ(once->Length(), 4);

    // Game time stands still, yet the four-second clip ends between 3.9 and 4.1 real seconds.
    Clock::SetTimeScale(0);
    RunSeconds(3.9f);
    EXPECT_TRUE(once->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    looping->Owner().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
    once->Owner().Destroy();
    RunFrames();
    // The inactive source still counts; only the destroyed one has left the list.
    EXPECT_EQ(AudioSource::All().size(), 2U);
    EXPECT_TRUE(log.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioWithDriver, testing::Values("dummy", "absent"));

TEST(AudioVoice, ChannelsAreHandedBackAndAVoiceMayOutliveTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioClip clip = AudioClip::Find("rotor").value();
    std::deque<AudioVoice> voices;
    {
        const AudioDevice device;
        // Asks for more looping voices than there are channels: the last stays silent, and a new
        // one sounds only once the front voice has given its channel back.
        for (int i = 0; i < 100; ++i) voices.emplace_back(clip, true, 1);
        EXPECT_TRUE(voices.front().IsSounding());
        EXPECT_FALSE(voices.back().IsSounding());
        voices.pop_front();
        EXPECT_TRUE(voices.emplace_back(clip, true, 1).IsSounding());
    }
    // The deque outlives the device, so its voices must cope with being asked, and destroyed,
    // after it.
    EXPECT_FALSE(voices.back().IsSounding());
}

TEST(AudioSource, FadesWithDistanceFromTheListener) {
    const auto source = MakeSource("rotor");
    source->volume = 0.5f;
    EXPECT_FLOAT_EQ(source->HeardVolume(), 0.5f);

    source->fadeStart = 10;
    source->fadeEnd = 30;
    const auto ear = SceneObject::Create("Ear");
    ear->AddComponent<AudioListener>();
    // At 20 the fade is (20 - 10) / (30 - 10) = 0.5, which halves the volume of 0.5 to 0.25.
    // Nearer than 10 it is full, beyond 30 silent.
    for (const auto& [distance, heard] : {std::pair{5.f, 0.5f}, {20.f, 0.25f}, {40.f, 0.f}}) {
        ear->SetPosition({0, 0, distance});
        EXPECT_FLOAT_EQ(source->HeardVolume(), heard) << distance;
    }
}

}  // namespace
