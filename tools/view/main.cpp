// quellan-view: draws templates and shapes to a PNG with no display, for looking at content while writing it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

// Times 60 further frames of whatever main has already set on the stage; the clock covers Draw and
// Finish, not the step before them.
void Measure(Renderer& renderer) {
    constexpr int kFrames = 60;
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        Stage::Run(0);
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw();
        renderer.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // After the sort the front is the fastest frame, and index 30 of 60 is the upper of the two
    // middle times.
    fmt::print("{:.1f} ms at best, {:.1f} ms median, {} triangles, {} draw calls\n", times.front(), times[kFrames / 2],
               renderer.Triangles(), renderer.DrawCalls());
}

}  // namespace

// The try spans the whole body, so an exception from setup, drawing or saving destroys the locals
// first, then ends as a message on stderr and exit code 1.
int main(int argc, char** argv) try {
    std::vector<std::string> names;
    std::string output = "view.png";
    std::array<int, 2> size{0, 0};
    // Stays empty unless --at is given, so the point 0,0 still selects a scene.
    std::optional<std::array<float, 2>> at;
    Stage::Options options;
    float seconds = 0;
    bool measure = false;
    bool panels = false;

    CLI::App app("Draws templates, shapes or lines of parts: side by side, or with --at together as one scene.");
    app.add_option("names", names, "Templates, shapes or parts text")->required();
    app.add_option("-o,--output", output, "The PNG to write");
    app.add_option("--size", size, "WIDTHxHEIGHT in pixels")->delimiter('x');
    app.add_option("--at", at, "X,Z: the point of the ground to look at")->delimiter(',');
    app.add_option("--zoom", options.zoom, "With --at: half the view's height, 15 to 40 in the game");
    app.add_option("--turn", options.turn, "Degrees to turn each model by");
    app.add_option("--clip", options.clip, "A clip to play");
    app.add_option("--time", seconds, "Seconds to run first");
    app.add_flag("--ui", panels, "The names are panels or widgets: draw them on a canvas");
    app.add_flag("--measure", measure, "Print the frame time and the triangle count");
    // Returns from main on a parse error or --help, before a window is made.
    CLI11_PARSE(app, argc, argv);

    const glm::ivec2 usual = at || panels ? glm::ivec2(720, 1280) : glm::ivec2(1400, 1000);
    // A width of 0 means no --size was given. Declared before the renderer, the window outlives
    // it.
    const Window window({.size = size[0] > 0 ? glm::ivec2(size[0], size[1]) : usual, .hidden = true});
    Renderer renderer;
    // --ui wins over --at, and the zoom, turn and clip options are not passed on.
    if (panels) {
        Stage::SetPanels(names);
    } else if (at) {
        // --at 3,5 becomes the point (3, 0, 5).
        Stage::SetScene(names, {(*at)[0], 0, (*at)[1]}, options);
    } else {
        Stage::SetSheet(names, options);
    }
    Stage::Run(seconds);
    renderer.Draw();
    renderer.SavePng(output);
    // Comes after the save because measuring steps the loop 60 more times.
    if (measure) Measure(renderer);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
