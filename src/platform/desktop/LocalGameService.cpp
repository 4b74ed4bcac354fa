/*
 * Imitates a cloud game service with files in one folder: a saved game is a line of JSON metadata
 * followed by the raw body, and achievements are one JSON object. Each operation but
 * IncrementEvent runs its work through Attempt, which turns sign-in state and exceptions into a
 * status, and then passes that status to Answer, which posts the completion to the loop. The file
 * work itself is done at once, before the call returns. SignIn has to succeed before the other
 * operations do any work.
 */
#include "platform/desktop/LocalGameService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "platform/desktop/Files.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kExtension = ".sav";

fs::path FileOf(const std::string& name) { return LocalGameService::Folder() / (name + kExtension); }
fs::path AchievementsFile() { return LocalGameService::Folder() / "achievements.json"; }

std::ifstream Open(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return in;
}

/// Reads the metadata line and leaves the stream at the body.
std::int64_t ReadPlayedSeconds(std::istream& in) {
    std::string line;
    std::getline(in, line);
    return json::parse(line).at("playedSeconds").get<std::int64_t>();
}

/// Nothing for a damaged copy, which so ranks below every other.
std::optional<std::int64_t> PlayedSeconds(const fs::path& copy) {
    try {
        std::ifstream in = Open(copy);
        return ReadPlayedSeconds(in);
    } catch (const json::exception&) {
        // An empty optional compares less than any value, even 0 seconds. A copy that cannot be
        // opened is another matter: that exception passes through and ends the whole operation
        // before any file is renamed.
        return std::nullopt;
    }
}

/// Of copies played equally long the newest wins. The others are kept under another name.
void ResolveConflicts(const std::string& name) {
    std::vector<fs::path> copies;
    for (const fs::path& file : fs::directory_iterator(LocalGameService::Folder()))
        if (file.extension() == kExtension && file.stem().string().starts_with(name)) copies.push_back(file);
    if (copies.empty()) return;

    // Tuples compare from left to right: 120 seconds played beats 90 seconds saved later. The path
    // comes last, so that even a full tie has one definite winner.
    const fs::path winner = std::ranges::max(copies, {}, [](const fs::path& copy) {
        return std::tuple(PlayedSeconds(copy), fs::last_write_time(copy), copy);
    });
    for (const fs::path& copy : copies) {
        if (copy == winner) continue;
        // "a.sav" becomes "a.sav.superseded-1", whose extension is no longer ".sav", so the next
        // search passes it over.
        const fs::path aside = UnusedName(copy, "superseded");
        fs::rename(copy, aside);
        Log::Info(fmt::format("A conflicting cloud copy was set aside as {}", aside.string()));
    }
    // Comes after the others have moved, because one of them may hold this name and the rename
    // would replace it. When the winner already has the name, nothing changes.
    fs::rename(winner, FileOf(name));
}

std::map<std::string, double> ReadAchievements() {
    if (!fs::exists(AchievementsFile())) return {};
    return json::parse(Open(AchievementsFile())).get<std::map<std::string, double>>();
}

template <class... Results>
void Answer(GameService::Completion<Results...> done, ServiceStatus status, Results... results) {
    // Captures copies, since the arguments are gone by the time the loop runs the task.
    Loop::Post([=] { done(status, results...); });
}

}  // namespace

fs::path LocalGameService::Folder() { return Paths::Data() / "cloud"; }

// Simulated failure is tested before sign-in, so it shows in either state. The folder is created
// before the work, which may then list it or write to it. The JSON exceptions do not derive from
// runtime_error and need their own handler; file system errors do, and so become Unavailable.
ServiceStatus LocalGameService::Attempt(Operation operation, const std::function<void()>& work) const {
    if (failing.contains(operation)) return ServiceStatus::Unavailable;
    if (!signedIn_) return ServiceStatus::NotSignedIn;
    try {
        fs::create_directories(Folder());
        work();
        return ServiceStatus::Success;
    } catch (const json::exception& error) {
        Log::Warning(fmt::format("Game service: {}", error.what()));
        return ServiceStatus::Unreadable;
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("Game service: {}", error.what()));
        return ServiceStatus::Unavailable;
    }
}

void LocalGameService::SignIn(Completion<> done) {
    std::error_code unknown;
    // Set before the attempt, because Attempt refuses to work while it is false. If the file's
    // existence cannot be determined, exists returns false and the player counts as signed in.
    signedIn_ = !fs::exists(SignedOutFile(), unknown);
    const ServiceStatus status = Attempt(Operation::SignIn, [] {});
    signedIn_ = status == ServiceStatus::Success;
    Answer(std::move(done), status);
}

void LocalGameService::OpenSavedGame(const std::string& name, Completion<SavedGame> done) {
    Answer(std::move(done), Attempt(Operation::Open, [&] { ResolveConflicts(name); }), SavedGame{name});
}

void LocalGameService::ReadSavedGame(const SavedGame& game, Completion<std::string> done) {
    std::string body;
    const ServiceStatus status = Attempt(Operation::Read, [&] {
        // A game that was never saved is a success with an empty body, not an error.
        if (!fs::exists(FileOf(game.name))) return;
        std::ifstream in = Open(FileOf(game.name));
        // Called only to move the stream past the metadata; the rest is the body, byte for byte.
        ReadPlayedSeconds(in);
        body.assign(std::istreambuf_iterator<char>(in), {});
    });
    Answer(std::move(done), status, std::move(body));
}

void LocalGameService::CommitSavedGame(const SavedGame& game, const SavedGameMetadata& metadata,
                                       const std::string& body, Completion<> done) {
    // A dump without indentation stays on one line, and a line break in the description is
    // escaped, so the first newline in the file is the one before the body.
    const json header{{"playedSeconds", metadata.playedTime.count()}, {"description", metadata.description}};
    Answer(std::move(done),
           Attempt(Operation::Commit, [&] { WriteFile(FileOf(game.name), header.dump() + '\n' + body); }));
}

void LocalGameService::LoadAchievements(Completion<std::vector<Achievement>> done) {
    std::vector<Achievement> achievements;
    const ServiceStatus status = Attempt(Operation::Achievements, [&] {
        for (const auto& [id, percent] : ReadAchievements()) achievements.push_back({id, percent});
    });
    Answer(std::move(done), status, std::move(achievements));
}

void LocalGameService::ReportAchievement(const Achievement& achievement, Completion<> done) {
    Answer(std::move(done), Attempt(Operation::Achievements, [&] {
               auto percents = ReadAchievements();
               // Progress never goes down: with 60 stored, a report of 40 leaves 60. A new id
               // starts at 0. If the file cannot be parsed, the exception leaves before the write
               // and the file stays as it was.
               percents[achievement.id] = std::max(percents[achievement.id], achievement.percentCompleted);
               WriteFile(AchievementsFile(), json(percents).dump());
           }));
}

// Only logged, so it needs no sign-in and reports no status.
void LocalGameService::IncrementEvent(const std::string& id, int amount) {
    Log::Info(fmt::format("Game service event {} +{}", id, amount));
}

}  // namespace platform
