#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "platform/Service.h"

namespace platform {

QUELLAN_ENUM(ServiceStatus, Success, NotSignedIn, Unavailable, Unreadable);

struct Achievement {
    std::string id;
    double percentCompleted = 0;

    bool Completed() const { return percentCompleted >= 100; }
};

/// An opened saved game.
struct SavedGame {
    std::string name;
};

struct SavedGameMetadata {
    std::chrono::seconds playedTime{};
    std::string description;
};

/// The platform's game service: sign-in, saved games, achievements and events.
///
/// Every completion is called once, on a later frame, on the main thread.
class GameService : public Service {
public:
    template <class... Results>
    using Completion = std::function<void(ServiceStatus, Results...)>;

    /// Shows the player nothing. All other operations need it to have succeeded.
    virtual void SignIn(Completion<> done) = 0;

    /// Creates the saved game when there is none. Of conflicting copies it keeps the one that was
    /// played longest.
    virtual void OpenSavedGame(const std::string& name, Completion<SavedGame> done) = 0;
    /// The body is empty when it was never written.
    virtual void ReadSavedGame(const SavedGame& game, Completion<std::string> done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameMetadata& metadata, const std::string& body,
                                 Completion<> done) = 0;

    virtual void LoadAchievements(Completion<std::vector<Achievement>> done) = 0;
    virtual void ReportAchievement(const Achievement& achievement, Completion<> done) = 0;
    virtual void IncrementEvent(const std::string& id, int amount) = 0;
};

}  // namespace platform
