// What a script prints and draws.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "../Condition.h"
#include "../Sight.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "framework/localization/ILocalizationManager.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"

namespace {

// Reports the first fault found, so a label with several shows only one. An empty result means
// none was found; the others are literals, so the view outlives the local text.
std::string_view FaultOf(const Text& label) {
    const std::string text = label.PlainText();
    if (label.HasMissingGlyphs()) return "lacks a glyph";
    if (label.Overflows()) return "does not fit";
    if (text.find("{0") != std::string::npos) return "has a placeholder left";
    // Only text with an underscore is looked up, so an ordinary word that happens to be a key as
    // well is not reported.
    if (text.find('_') != std::string::npos && Mgr::localizationMgr->GetCurDic().contains(text)) return "is a raw key";
    return {};
}

// Logs each fault and carries on, so one pass lists all the faulty labels on screen.
void CheckLabels() {
    for (const auto& widget : Sight::Widgets()) {
        const auto label = widget->GetComponent<Text>();
        // A widget without text yields an empty fault and is skipped.
        if (const std::string_view fault = label ? FaultOf(*label) : ""; !fault.empty()) {
            Log::Error(fmt::format("{} {}: \"{}\"", Sight::PathOf(*widget), fault, label->PlainText()));
        }
    }
}

}  // namespace

/// `shot FILE drawn` keeps the frame as a window shows it, stand-ins and all, where a plain shot makes every picture
/// at its own size.
PLAYTEST_COMMAND(Shot, "shot") {
    const std::string file = words.Word();
    // The word `drawn` turns the flag to false; without it Draw gets true, as for a gallery
    // picture.
    play.Draw(!words.Accept("drawn")).SavePng(file);
}

PLAYTEST_COMMAND(Picture, "picture") {
    constexpr double kOpeningEffects = 0.8;
    const std::string name = words.Word();
    // A hint fades soon after it shows, so its picture is taken before the usual wait is over.
    play.Wait(words.NextIsNumber() ? words.Number() : kOpeningEffects);
    // Runs before the folder is looked at, so labels are checked even when no gallery is wanted.
    CheckLabels();
    if (play.options.galleryFolder.empty()) return;
    std::filesystem::create_directories(play.options.galleryFolder);
    play.Draw(true).SavePng(play.options.galleryFolder / (name + ".png"));
}

PLAYTEST_COMMAND(State, "state") { fmt::print("{}\n", StateJson(play)); }

PLAYTEST_COMMAND(Record, "record") { fmt::print("{}\n", DataStatic::RecordJson(words.Word())); }

PLAYTEST_COMMAND(Print, "print") {
    const std::string key = words.Word();
    fmt::print("{} = {}\n", key, ReadKey(play, key));
}

// Prints one JSON object per line for each widget whose path begins with the given prefix; without
// a prefix all of them match.
PLAYTEST_COMMAND(Ui, "ui") {
    const std::string prefix = words.Left() > 0 ? words.Word() : "";
    for (const auto& widget : Sight::Widgets()) {
        const std::string path = Sight::PathOf(*widget);
        if (!path.starts_with(prefix)) continue;
        const Rect area = UiSpace::VisibleScreenRect(*widget);
        // Turns logical units into whole pixels.
        const auto pixels = [](float logical) { return std::lround(logical * Screen::PixelScale()); };
        // The rectangle is given from the top left, while y in the scene grows upwards. On a
        // screen 1000 pixels high, an area whose upper edge lies at pixel 800 gets a top of 200.
        // The ordered type keeps the keys in this order.
        const nlohmann::ordered_json line{
            {"path", path},
            {"rect",
             {pixels(area.x), Screen::PixelHeight() - pixels(area.Max().y), pixels(area.width), pixels(area.height)}},
            {"text", Sight::TextOf(*widget)},
            {"enabled", Sight::IsEnabled(*widget)},
        };
        fmt::print("{}\n", line.dump());
    }
}
