/*
 * Checks the audio manager by looking at the engine's sources, not at the manager's own state. The
 * list from Playing tells silence at volume zero, which still has an entry, from a clip that does
 * not play at all.
 */
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/services/Mgr.h"
#include "support/game/NewGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Audio : public NewGame {
protected:
    /// The volume of each source that is playing the clip.
    static std::vector<float> Playing(const std::string& clip) {
        std::vector<float> volumes;
        for (const auto& source : AudioSource::All()) {
            if (source->clip == clip && source->IsPlaying()) volumes.push_back(source->volume);
        }
        return volumes;
    }

    AudioManager& audio = *Mgr::audioMgr;
};

// Music asked for while switched off starts once the switch is on, and the sound switch does not
// touch it. Switching off again mutes the source but keeps it running; only stopping removes it.
TEST_F(Audio, TheChaptersMusicFollowsTheSwitchAndTheLevel) {
    audio.InitEar(2);
    audio.EnableBgm(false);
    audio.PlayMusic("Bgm_2", 1);
    EXPECT_THAT(Playing("Bgm_2"), IsEmpty());
    audio.EnableBgm(true);
    audio.EnableSound(false);
    audio.SetVoiceAdjust(0.25f);
    EXPECT_THAT(Playing("Bgm_2"), ElementsAre(0.25f));
    audio.EnableBgm(false);
    EXPECT_THAT(Playing("Bgm_2"), ElementsAre(0));
    audio.StopAllBgm();
    EXPECT_THAT(Playing("Bgm_2"), IsEmpty());
}

TEST_F(Audio, OneSoundIsNeverDoubledAndHasFiveVoicesAtMost) {
    audio.PlaySound("no such clip");
    audio.PlaySound("Bgm_0");
    audio.PlaySound("Bgm_0");
    EXPECT_THAT(Playing("Bgm_0"), SizeIs(1));
    // With the first one this makes nine requests far enough apart to count, of which five may
    // sound at once.
    for (int i = 0; i < 8; ++i) {
        RunSeconds(0.15f);
        audio.PlaySound("Bgm_0");
    }
    EXPECT_THAT(Playing("Bgm_0"), SizeIs(5));
}

}  // namespace
