#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

class Renderer;
class Window;

struct PlayOptions {
    std::filesystem::path dataFolder;
    /// Where `picture` saves; empty for nowhere.
    std::filesystem::path galleryFolder;
    std::uint64_t seed = 1;
    DateTime start{2026, 3, 2, 9};
    glm::ivec2 size{720, 1280};
    std::string language = "en";
    bool verbose = false;
};

/// All that a script carries from one process of the game to the next.
struct PlayProgress {
    size_t nextLine = 0;
    /// From PlayOptions::start to the calendar's reading.
    double calendarSeconds = 0;
    double playedSeconds = 0;
    int errors = 0;
    std::vector<std::string> allowedErrors;
    std::map<std::string, std::string> notes;

    /// For seeding: unlike the line number, it does not change when a script gains a line that only looks.
    std::uint64_t Frames() const { return std::llround(playedSeconds * 60); }
    /// The most seconds that `autoplay` went without a purchase or a step of the guide.
    double longestWait = 0;
    /// The guide steps at which `autoplay` has yet to end the game with no notice.
    std::set<int> crashSteps;
    /// What `autoplay` has reached, and how long it has played in each chapter, by id.
    std::set<std::string> milestones;
    std::map<std::string, double> chapterMinutes;
};

/// One process of the game, booted and played on a simulated clock.
class Play : public Object {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    Play(PlayOptions playOptions, PlayProgress playProgress);
    ~Play() override;

    /// Runs lines until the script ends or one asks for a new process.
    void Run(const Script& script);
    /// Ends this process after the current line; the script goes on in a new one `seconds` later.
    void Leave(double seconds);
    /// The same, but the process ends as if killed: with no notice, and with its files left as they lie.
    void Die(double seconds);
    bool HasDied() const { return died_; }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Plays until `done` holds; false when it has not within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, double seconds);

    /// Draws the current frame. The first call opens the graphics. `exact` is for a picture to keep.
    Renderer& Draw(bool exact = false);

    const PlayOptions options;
    PlayProgress progress;

private:
    void Hear(LogKind kind, const std::string& message);

    std::string origin_;
    bool leaving_ = false;
    bool died_ = false;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

/// Runs a script to its end, with a new process at each restart. True when every step held and the
/// game logged no error that was not allowed.
bool RunScript(const Script& script, PlayOptions options);

using Command = void (*)(Play& play, Words& words);

/// Defines the script line that begins with `word`:
///
///     PLAYTEST_COMMAND(Wait, "wait") { play.Wait(words.Number()); }
#define PLAYTEST_COMMAND(Name, word)                                                \
    static void Do##Name(Play& play, Words& words);                                 \
    [[maybe_unused]] static const bool k##Name##Added = AddCommand(word, Do##Name); \
    static void Do##Name([[maybe_unused]] Play& play, [[maybe_unused]] Words& words)

bool AddCommand(const char* word, Command command);
