#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "../Hand.h"
#include "../Play.h"
#include "../ReferenceScene.h"
#include "../Sight.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace {

template <class Work>
double MeanSeconds(int times, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

double ResidentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

PLAYTEST_COMMAND(Bench, "bench") {
    constexpr int kWarmUpFrames = 10;
    constexpr int kMostWarmingFrames = 600;
    constexpr int kMostDrawnFrames = 300;
    const int frames = std::max(1, static_cast<int>(words.Number() / Play::kFrameSeconds));
    const auto drawnFrame = [&] {
        play.Step();
        play.Draw().Finish();
    };

    const double step = MeanSeconds(frames, [&] { play.Step(); });
    // The game warms its pictures under the loading screen, which is not drawn here.
    for (int i = 0; i < kMostWarmingFrames && UiPainter::IsWarmingUp(); ++i) drawnFrame();
    MeanSeconds(kWarmUpFrames, drawnFrame);
    const int drawnFrames = std::min(frames, kMostDrawnFrames);
    const double frame = MeanSeconds(drawnFrames, drawnFrame);
    const int drawCalls = play.Draw().DrawCalls();

    // The yardstick shares the window, so that both figures are measured on the same renderer in the same run.
    const ReferenceScene reference(play.options.size);
    MeanSeconds(kWarmUpFrames, [&] { reference.Draw(); });
    const double referenceFrame = MeanSeconds(drawnFrames, [&] { reference.Draw(); });
    fmt::print(
        "{{\"step_us\":{:.1f},\"frame_ms\":{:.2f},\"reference_ms\":{:.2f},\"draw_calls\":{},\"rss_mb\":{:.0f}}}\n",
        step * 1e6, frame * 1e3, referenceFrame * 1e3, drawCalls, ResidentMegabytes());
}

/// Taps a button and times, drawn to completion, the frame that handles the tap and the one after it, in which the
/// panel that it opens must already be whole. Fails unless the tap changed the top panel.
PLAYTEST_COMMAND(BenchTap, "bench-tap") {
    const std::string path = words.Rest();
    const auto target = Sight::Find(path);
    if (!Hand::Reach(play, target)) throw StepFailure(path + " cannot be reached");
    const std::string before = Sight::TopPanel();
    const Vec2 point = *Sight::PressPoint(*target);
    Input::PressPointer(point);
    play.Step();
    play.Draw().Finish();
    Input::ReleasePointer(point);

    const auto drawnFrame = [&] {
        play.Step();
        play.Draw().Finish();
    };
    const double tapFrame = MeanSeconds(1, drawnFrame);
    const double nextFrame = MeanSeconds(1, drawnFrame);
    if (Sight::TopPanel() == before) throw StepFailure(path + " opened nothing");
    fmt::print("{{\"tap\":\"{}\",\"opened\":\"{}\",\"frames_ms\":[{:.2f},{:.2f}]}}\n", path, Sight::TopPanel(),
               tapFrame * 1e3, nextFrame * 1e3);
}
