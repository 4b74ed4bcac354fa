/*
 * Signs in to the game service and moves one saved game each way. Save stages the live records in
 * a file, opens the saved game and has Commit send the file's text; Load opens the same saved game
 * and has Read hand its body to CloudSaveData. Each step runs in the callback of the one before
 * and carries `done` along, to end in Succeed or Fail.
 */
#include "save/GameServiceHandler.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "save/CloudSaveData.h"
#include "save/GameSaveManager.h"
#include "save/OldUserQuestion.h"

namespace {

using platform::SavedGame;
using platform::ServiceStatus;

// Load and Save must open the same name: under a changed one, copies already saved would no longer
// be found.
constexpr const char* kSavedGameName = "gameSave";

platform::GameService& Service() { return platform::Get<platform::GameService>(); }

void Fail(const Callback<bool>& done, std::string_view error) {
    Log::Error(error);
    done(false);
}

/// Whichever way the copy went, the two sides now hold the same game.
void Succeed(const Callback<bool>& done) {
    // Closed first, so that whatever `done` runs already finds the question answered.
    OldUserQuestion::Close();
    done(true);
}

/// False, with `done` told so, when the step throws.
template <class Step>
bool Try(const Callback<bool>& done, std::string_view what, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // `done` has its answer here, so a caller must stop on false, or it would be called twice.
        Fail(done, fmt::format("{}: {}", what, error.what()));
        return false;
    }
}

/// Such as "3/2/2026 9:05:00 AM".
std::string GeneralDateText(DateTime time) {
    // Hour 0 gives 11 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.Month(), time.Day(), time.Year(), (time.Hour() + 11) % 12 + 1,
                       time.Minute(), time.Second(), time.Hour() < 12 ? "AM" : "PM");
}

void Commit(const SavedGame& game, const Callback<bool>& done) {
    // Sends what was staged, not the live records: progress made since the file was written waits
    // for the next save.
    const auto body = ReadFile(CloudSaveData::StagingFile());
    if (!body) return Fail(done, "The cloud copy was not saved: its staging file is gone");
    const platform::SavedGameMetadata metadata{std::chrono::seconds(DataStatic::playerRecord->GetInstallTimeDuration()),
                                               "Saved game at " + GeneralDateText(Clock::Now())};
    Service().CommitSavedGame(game, metadata, *body, [done](ServiceStatus status) {
        if (status != ServiceStatus::Success) return Fail(done, "Error");
        Succeed(done);
        Log::Info("Success Saved");
    });
    Log::Info(fmt::format("Save:6{}", EnumName(ServiceStatus::Success)));
}

/// The player asked for their game from the cloud and will not have it: they are told so once the game stands.
void Unused(const Callback<bool>& done, std::string_view error) {
    // Noted before `done` runs, so that an Outcome asked for from there already carries it.
    Mgr::saveMgr->NoteCloudCopyUnused();
    Fail(done, error);
}

void Read(const SavedGame& game, const Callback<bool>& done) {
    Service().ReadSavedGame(game, [done](ServiceStatus status, const std::string& body) {
        if (status != ServiceStatus::Success) return Unused(done, "Error during handle data");
        // CloudSaveData::Load would return from an empty body as if all were well, so it is caught
        // here to note that no copy was taken.
        if (body.empty()) {
            // Never written: nothing is taken, and the question is answered.
            Log::Warning("The cloud holds no copy of the game, so the game on this device plays on");
            Mgr::saveMgr->NoteCloudCopyUnused();
            return Succeed(done);
        }
        try {
            CloudSaveData::Load(body);
        } catch (const std::exception& error) {
            return Unused(done, fmt::format("The cloud copy cannot be used: {}", error.what()));
        }
        Succeed(done);
    });
}

}  // namespace

void GameServiceHandler::Init() {
    Log::Info("Cloud: Start Init1");
    if (state_ == State::SigningIn) return;
    // Set before SignIn, or an answer that came during the call would be overwritten.
    state_ = State::SigningIn;
    Service().SignIn(Callback<ServiceStatus>(Bind(this, &GameServiceHandler::ProcessAuthentication)));
}

void GameServiceHandler::ProcessAuthentication(ServiceStatus status) {
    Log::Info("Cloud: Start Init2");
    if (status != ServiceStatus::Success) {
        Log::Info(fmt::format("Cloud init Fail {}", EnumName(status)));
        state_ = State::Failed;
        return;
    }
    Log::Info("Cloud init Success");
    state_ = State::SignedIn;
    Service().LoadAchievements([](ServiceStatus, const std::vector<platform::Achievement>& achievements) {
        // The list may arrive while there is no player model, and is then dropped.
        if (DataStatic::player) DataStatic::player->UpdateAchievements(achievements);
    });
}

void GameServiceHandler::Load(Callback<bool> done) {
    Service().OpenSavedGame(kSavedGameName, [done](ServiceStatus status, const SavedGame& game) {
        if (status != ServiceStatus::Success) return Unused(done, "Error during open cloud data");
        Read(game, done);
    });
}

void GameServiceHandler::Save(Callback<bool> done) {
    Log::Info("Save:4");
    // Staged before the saved game is opened, so a write that fails ends the save with the cloud
    // untouched.
    if (!Try(done, "The cloud copy was not saved", CloudSaveData::Save)) return;
    Service().OpenSavedGame(kSavedGameName, [done](ServiceStatus status, const SavedGame& game) {
        Log::Info(fmt::format("Save:5{}", EnumName(status)));
        if (status != ServiceStatus::Success) return Fail(done, "Error during open cloud data");
        Commit(game, done);
    });
}
