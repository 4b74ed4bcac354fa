#pragma once

#include <filesystem>
#include <set>

#include "platform/GameService.h"

namespace platform {

/// The game service as a local profile in `cloud/` of the data folder.
///
/// The saved game NAME is the file `NAME.sav`: a line of JSON metadata, then the body. Any other
/// `NAME*.sav`, such as a folder synchroniser leaves, is a conflicting copy. A file called
/// `signed-out` keeps the player from signing in.
class LocalGameService final : public GameService {
public:
    enum class Operation { SignIn, Open, Read, Commit, Achievements };

    /// The operations that answer `Unavailable`, for trying out failures.
    std::set<Operation> failing;

    static std::filesystem::path Folder();
    static std::filesystem::path SignedOutFile() { return Folder() / "signed-out"; }

    void SignIn(Completion<> done) override;
    void OpenSavedGame(const std::string& name, Completion<SavedGame> done) override;
    void ReadSavedGame(const SavedGame& game, Completion<std::string> done) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameMetadata& metadata, const std::string& body,
                         Completion<> done) override;
    void LoadAchievements(Completion<std::vector<Achievement>> done) override;
    void ReportAchievement(const Achievement& achievement, Completion<> done) override;
    void IncrementEvent(const std::string& id, int amount) override;

private:
    ServiceStatus Attempt(Operation operation, const std::function<void()>& work) const;

    bool signedIn_ = false;
};

}  // namespace platform
