/*
 * Reads the command line, starts the game and runs its frame loop until the window closes or the
 * game asks to quit. The options take effect before App::Start, because starting already claims
 * the data folder. A standard exception that reaches main is printed to stderr and ends the
 * program with code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "Settings.h"
#include "app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

void PlayUntilClosed(Window& window, SteadyClock::time_point launch) {
    Renderer renderer;
    auto frameStart = SteadyClock::now();
    while (!window.Closed() && !Loop::IsQuitRequested()) {
        window.Poll();
        Loop::SetPaused(window.Minimised());
        const Duration elapsed = SteadyClock::now() - std::exchange(frameStart, SteadyClock::now());
        // frameStart has already moved on, so the time spent minimised is dropped and does not
        // reach the game as one long frame.
        if (Loop::IsPaused()) continue;

        App::Step(elapsed.count());
        Guarded([&] { renderer.Draw(); });
        window.Present(renderer);
        if (const auto since = std::exchange(launch, {}); since != SteadyClock::time_point{}) {
            Log::Info(fmt::format("The first picture is up {:.0f} ms after launch",
                                  Duration(SteadyClock::now() - since).count() * 1e3f));
        }

        // A little short of a frame, so that a display that paces the frames itself is never missed.
        const Duration shortestFrame(0.97f / static_cast<float>(Loop::TargetFrameRate()));
        // At a target of 60 the shortest frame is 0.97 / 60 s, about 16.2 ms, so after 10 ms of
        // work this sleeps about 6.2 ms. A frame that ran over gives a negative duration, which
        // returns at once.
        std::this_thread::sleep_for(shortestFrame - (SteadyClock::now() - frameStart));
    }
    Loop::Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    const auto launch = SteadyClock::now();
    std::filesystem::path dataFolder;
    bool verbose = false;
    CLI::App line("Quellan, an idle factory game");
    line.add_option("--data-dir", dataFolder, "Where the saves are kept (default: $XDG_DATA_HOME/quellan)");
    line.add_flag("--verbose", verbose, "Show the game's whole log");
    line.set_version_flag("--version", QUELLAN_VERSION);
    // This macro returns from main itself after a parse error, --help or --version, so nothing
    // below has started by then.
    CLI11_PARSE(line, argc, argv);

    if (verbose) Log::SetEcho(Log::Echo::Everything);
    if (!dataFolder.empty()) Paths::SetData(dataFolder);
    Random::Seed(std::random_device()());

    App::Start(platform::Audience::Player);
    Window window({.title = "Quellan"});
    const AudioDevice loudspeaker;
    PlayUntilClosed(window, launch);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "Quellan cannot start: {}\n", failure.what());
    return 1;
}
