// quellan-playtest: the game on a simulated clock, played by a script. See docs/playtest.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <set>

#include "Play.h"
#include "engine/core/Paths.h"

namespace {

// Runs the scripts of the gallery folder with one set of options and tells whether all of them
// passed.
bool RunGallery(PlayOptions options) {
    if (!options.galleryFolder.empty()) std::filesystem::create_directories(options.galleryFolder);
    // Drops any folder given by --data-dir, so the gallery's scripts start with no player folder
    // named.
    options.dataFolder.clear();
    // A directory is listed in no fixed order. The set sorts the paths, so the scripts run in the
    // same order each time.
    std::set<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Assets().parent_path() / "gallery")) {
        if (file.path().extension() == ".play") scripts.insert(file.path());
    }
    bool passed = true;
    // The &= does not short-circuit, so the scripts after a failed one still run.
    for (const auto& script : scripts) passed &= RunScript(LoadScript(script), options);
    return passed;
}

}  // namespace

// Exits with 0 when the play passed, 1 when it failed and 2 when an exception ended it, as a bad
// option value does below. CLI11_PARSE returns by itself, with its own code, after --help or an
// unknown option.
int main(int argc, char** argv) try {
    PlayOptions options;
    std::string script;
    std::string start = options.start.ToString();
    std::string size = "720x1280";

    CLI::App line("Plays Quellan by script, as fast as it can");
    line.add_option("script", script, "A play script, or - for standard input");
    line.add_option("--gallery", options.galleryFolder, "Save every `picture` here; with no script, of every panel");
    line.add_option("--data-dir", options.dataFolder, "The player's folder; a temporary one by default");
    line.add_option("--seed", options.seed)->capture_default_str();
    line.add_option("--start", start, "The date and time at the start")->capture_default_str();
    line.add_option("--size", size, "The screen in pixels")->capture_default_str();
    line.add_option("--lang", options.language, "The system's language")->capture_default_str();
    line.add_flag("--verbose", options.verbose, "Show the game's whole log");
    CLI11_PARSE(line, argc, argv);

    const auto date = DateTime::Parse(start);
    if (!date) throw std::invalid_argument("--start takes a date such as \"2026-03-02 09:00:00\"");
    options.start = *date;
    // Both numbers must be read: "720" alone converts one and is refused. The width of 5 keeps the
    // digits within an int.
    if (std::sscanf(size.c_str(), "%5dx%5d", &options.size.x, &options.size.y) != 2 || options.size.x < 1 ||
        options.size.y < 1) {
        throw std::invalid_argument("--size takes a size such as 720x1280");
    }
    // From here on, an empty script means the gallery.
    if (script.empty() && options.galleryFolder.empty())
        throw std::invalid_argument("give a script or --gallery; see --help");

    return (script.empty() ? RunGallery(options) : RunScript(LoadScript(script), options)) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
