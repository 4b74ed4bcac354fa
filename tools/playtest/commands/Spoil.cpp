// Saves that are well-formed and absurd.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "../Play.h"
#include "engine/core/Random.h"
#include "framework/save/PlayerPrefsHelper.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/DataStatic.h"

namespace {

using Json = nlohmann::json;
/// The values of a save by their path, with "*" for each place in a list.
using Fields = std::map<std::string, std::vector<Json*>>;

/// The records as they stood at the script's first `spoil`, so that one damage never hides the next.
Json SoundSave(Play& play) {
    std::string& kept = play.progress.notes["the sound save"];
    if (kept.empty()) {
        Json save;
        for (const char* entry : {"PlayerInfo", "PlayerRecordInfo", "ShopInfo", "TutorialInfo", "SettingInfo"}) {
            save[entry] = Json::parse(DataStatic::RecordJson(entry));
        }
        kept = save.dump();
    }
    return Json::parse(kept);
}

void ListFields(Json& holder, const std::string& prefix, Fields& fields) {
    for (const auto& member : holder.items()) {
        const std::string path = prefix + (holder.is_array() ? "*" : member.key());
        fields[path].push_back(&member.value());
        if (member.value().is_structured()) ListFields(member.value(), path + ".", fields);
    }
}

/// Of the same kind as `sound`, so that they get past the JSON reader.
Json AbsurdValues(const Json& sound) {
    using Limits = std::numeric_limits<int>;
    if (sound.is_boolean()) return {false, true};
    if (sound.is_number_float()) return {-1e30, 0, 1e30};
    if (sound.is_number()) return {Limits::min(), -1, 0, 9999, Limits::max()};
    if (sound.is_string()) {
        return {"", "junk", "-1", std::string(400, '9'), "0001-01-01 00:00:00", "9999-12-31 23:59:59"};
    }
    if (!sound.is_array() || sound.empty()) return Json::array({Json::object(), nullptr});
    return Json::array({Json::array(), Json::array({sound.back()}), Json(sound.size() * 3, sound.front())});
}

}  // namespace

PLAYTEST_COMMAND(Spoil, "spoil") {
    Json save = SoundSave(play);
    Fields fields;
    ListFields(save, "", fields);

    RandomGenerator chance(play.options.seed * 7919 + play.progress.nextLine);
    const auto anyOf = [&](const auto& all) {
        return *std::next(all.begin(), chance.Range(0, static_cast<int>(all.size())));
    };
    const std::string path = words.Left() > 0 ? words.Word() : anyOf(fields).first;
    if (!fields.contains(path)) throw StepFailure("the save has no " + path);
    Json value = anyOf(AbsurdValues(*fields[path].front()));
    if (words.Left() > 0) {
        const std::string text = words.Word();
        value = Json::accept(text) && !fields[path].front()->is_string() ? Json::parse(text) : Json(text);
    }
    fmt::print("{} = {:.60}\n", path, value.dump());

    for (Json* field : fields[path]) *field = value;
    for (const auto& [entry, record] : save.items()) PlayerPrefsHelper::SetData(entry, record.dump());
    platform::Get<platform::Preferences>().Flush();
    play.Die(1);
}
