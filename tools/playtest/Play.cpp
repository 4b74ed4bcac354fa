/*
 * Plays a script as a chain of child processes that each boot the game, so that a script can
 * restart it or kill it midway. RunScript forks a child, which builds a Play from the progress so
 * far, runs lines until the script ends or one of them leaves, and writes its progress to a JSON
 * file. The parent reads that file and forks again while lines remain. Commands register
 * themselves by their first word, and logged errors are tallied in the progress, so the count
 * spans the processes.
 */
#include "Play.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

// A field of PlayProgress that is not named here falls back to its default in the next process.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayProgress, nextLine, calendarSeconds, playedSeconds, errors, allowedErrors, notes,
                                   longestWait, crashSteps, milestones, chapterMinutes)

namespace {

/// An error in a per-frame step repeats sixty times a second; the first few tell the story.
constexpr int kMostErrorsShown = 25;

// Being local to the function, the map is built on first use, so static initialisers in other
// files can add commands in any order.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X's in place, which is why the pattern is a string of its own
        // that can be written to.
        std::string pattern = std::filesystem::temp_directory_path() / "quellan-play-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

/// The body of a child process: plays on from `progress` and leaves the new progress in `handover`.
int PlayOneProcess(const Script& script, const PlayOptions& options, const PlayProgress& progress,
                   const std::filesystem::path& handover) try {
    Play play(options, progress);
    play.Run(script);
    WriteFile(handover, nlohmann::json(play.progress).dump());
    // _Exit runs no destructors and no exit handlers, so the game gets no chance to save or tidy
    // up. The handover must therefore be written before it.
    if (play.HasDied()) std::_Exit(0);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}

}  // namespace

bool AddCommand(const char* word, Command command) {
    // emplace leaves an existing entry alone and reports it, so a repeated word is caught instead
    // of replacing the first command.
    if (!Commands().emplace(word, command).second)
        throw std::logic_error(fmt::format("two commands are called {}", word));
    return true;
}

Play::Play(PlayOptions playOptions, PlayProgress playProgress)
    : options(std::move(playOptions)), progress(std::move(playProgress)) {
    // The log, data folder, seed, calendar, screen size and language are set before App::Start, so
    // that the boot itself runs under them and its errors are heard.
    Log::SetEcho(options.verbose ? Log::Echo::Everything : Log::Echo::Nothing);
    Log::OnMessage().Add(Bind(this, &Play::Hear));
    Paths::SetData(options.dataFolder);
    // A restart that replayed the first process's draws would hide faults.
    Random::Seed(options.seed + (progress.Frames() << 32U));
    // The calendar resumes where Leave put it, which includes the time that passed between the
    // processes.
    Clock::SimulateCalendar(options.start.AddSeconds(progress.calendarSeconds));
    Screen::SetPixelSize(options.size.x, options.size.y);
    setenv("LC_ALL", options.language.c_str(), 1);
    App::Start(platform::Audience::Nobody);
}

// Defined here because Window and Renderer are only declared in the header, and unique_ptr needs
// the whole type to delete them.
Play::~Play() = default;

void Play::Run(const Script& script) {
    while (progress.nextLine < script.size() && !leaving_) {
        // The index moves on before the command runs, so a process that leaves hands over the line
        // after the one that asked for it.
        const ScriptLine& line = script[progress.nextLine++];
        origin_ = line.origin;
        try {
            Words words(line.words);
            Commands().at(words.Word())(*this, words);
            // The check comes after the command, since only the command knows how many words it
            // takes.
            if (words.Left() > 0) throw StepFailure(fmt::format("\"{}\" is too much", words.Rest()));
        } catch (const std::exception& failure) {
            throw StepFailure(
                fmt::format("{}\n    failed at {:.1f} s: {}", origin_, progress.playedSeconds, failure.what()));
        }
        // Output of a finished line must not wait in the buffer, because Die ends the process
        // without flushing.
        std::fflush(stdout);
    }
    if (!leaving_) Loop::Quit();
}

void Play::Leave(double seconds) {
    // If the calendar stands 600 s past the start and the script leaves for 3600 s, the next
    // process begins at 4200 s. The gap does not count as played time.
    progress.calendarSeconds = (Clock::Now() - options.start) + seconds;
    leaving_ = true;
}

void Play::Die(double seconds) {
    Leave(seconds);
    died_ = true;
}

void Play::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        App::Step(kFrameSeconds);
        progress.playedSeconds += kFrameSeconds;
    }
}

// Rounds to whole frames: 0.05 s is 3 frames, and less than half a frame is none.
void Play::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Play::WaitUntil(const std::function<bool()>& done, double seconds) {
    // Asking can cost more than a frame, so a long wait asks less often.
    const int stride = seconds > 30 ? 15 : 1;
    // The condition is asked before the first step and again once the time is up. With a stride of
    // 15 frames the wait can overrun by almost a quarter of a second.
    const double end = progress.playedSeconds + seconds;
    while (!done()) {
        if (progress.playedSeconds >= end) return false;
        Step(stride);
    }
    return true;
}

Renderer& Play::Draw(bool exact) {
    if (!renderer_) {
        // The window is made before the renderer and, as the earlier member, destroyed after it.
        window_ = std::make_unique<Window>(Window::Options{.size = options.size, .hidden = true});
        renderer_ = std::make_unique<Renderer>();
    }
    renderer_->Draw(exact);
    return *renderer_;
}

void Play::Hear(LogKind kind, const std::string& message) {
    const auto holds = [&](const std::string& text) { return message.find(text) != std::string::npos; };
    if (!Log::IsFailure(kind) || std::ranges::any_of(progress.allowedErrors, holds)) return;
    // Errors beyond the limit are still counted, so they still fail the run; they are just not
    // printed.
    if (++progress.errors > kMostErrorsShown) return;
    fmt::print(stderr, "error at {:.1f} s: {}\n    during {}\n", progress.playedSeconds, message, origin_);
}

bool RunScript(const Script& script, PlayOptions options) {
    // Looks up the first word of each line before any process starts, so a misspelt command fails
    // at once and Run can use at().
    for (const ScriptLine& line : script) {
        if (!Commands().contains(line.words.front())) throw StepFailure(line.origin + ": no such command");
    }
    const TemporaryFolder scratch;
    const auto handover = scratch.path / "progress.json";
    // The folder outlives the single processes, so what one saves the next one finds.
    if (options.dataFolder.empty()) options.dataFolder = scratch.path / "data";

    PlayProgress progress;
    while (progress.nextLine < script.size()) {
        // Unflushed output would be copied into the child by fork and printed twice.
        std::fflush(nullptr);
        // std::exit does not unwind the stack, so the child leaves the parent's temporary folder
        // in place.
        if (fork() == 0) std::exit(PlayOneProcess(script, options, progress, handover));
        int status = 0;
        wait(&status);
        if (WIFSIGNALED(status)) fmt::print(stderr, "the game died of signal {}\n", WTERMSIG(status));
        // A child that failed or was killed by a signal ends the run here, before its handover
        // would be read.
        if (status != 0) return false;
        progress = nlohmann::json::parse(ReadFile(handover).value()).get<PlayProgress>();
    }
    if (progress.errors > 0) fmt::print(stderr, "the game logged {} errors\n", progress.errors);
    return progress.errors == 0;
}
