#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "../Play.h"
#include "engine/render/Renderer.h"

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
    constexpr int kMostDrawnFrames = 300;
    const int frames = std::max(1, static_cast<int>(words.Number() / Play::kFrameSeconds));
    const auto drawnFrame = [&] {
        play.Step();
        play.Draw().Finish();
    };

    const double step = MeanSeconds(frames, [&] { play.Step(); });
    MeanSeconds(kWarmUpFrames, drawnFrame);
    const double frame = MeanSeconds(std::min(frames, kMostDrawnFrames), drawnFrame);
    fmt::print("{{\"step_us\":{:.1f},\"frame_ms\":{:.2f},\"draw_calls\":{},\"rss_mb\":{:.0f}}}\n", step * 1e6,
               frame * 1e3, play.Draw().DrawCalls(), ResidentMegabytes());
}
