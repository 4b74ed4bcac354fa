/*
 * Turns the words of a playtest script into conditions that can be tested again and again while
 * the game runs. A condition is a pair of functions: one tells whether it holds, the other
 * describes what was found. Some begin with a keyword and look at the scene through Sight; the
 * rest compare a key with an expected value. Keys lead to a text on screen, a count in a data
 * file, a saved record or the JSON state of the game, all read as strings and compared as numbers
 * where both sides are numbers.
 */
#include "Condition.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "factory/model/ChapterModel.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/GuideModel.h"
#include "save/GameSaveManager.h"

namespace {

using Json = nlohmann::ordered_json;

/// What the start did to the saved game: what it could not give back, the good copy it put anything back from, whether
/// the cloud's copy that the player asked for could not be taken, and the records it mended.
Json Start() {
    // Null in the JSON, until there is a save manager to ask.
    if (!Mgr::saveMgr) return nullptr;
    const platform::StartOutcome outcome = Mgr::saveMgr->Outcome();
    return {{"loss", EnumName(outcome.loss)},
            {"copy", EnumName(outcome.copy)},
            {"cloudCopyUnused", outcome.isCloudCopyUnused},
            {"mended", Mgr::saveMgr->MendedKeys()}};
}

Json State(const Play& play) {
    const auto& player = DataStatic::player;
    // The state can be asked for before a player exists. The fields then fall back to values such
    // as -1 for the chapter and "0" for the money.
    const auto chapter = player ? player->GetCurrentNormalChapter() : nullptr;
    return {
        {"panels", Sight::Panels()},
        {"guide", GuideStep()},
        {"passed", DataStatic::playerRecord ? DataStatic::playerRecord->GetGuidePass() : std::vector<int>()},
        {"chapter", chapter ? chapter->GetId() : -1},
        {"money", chapter ? player->GetCurrentMoney().ToString() : "0"},
        {"gems", player ? player->GetGem() : 0},
        {"orderCoins", player ? player->GetOrderCoin() : 0},
        {"seconds", std::round(play.progress.playedSeconds * 100) / 100},
        {"speed", Clock::TimeScale()},
        {"errors", play.progress.errors},
        {"longestWait", std::round(play.progress.longestWait)},
        {"milestones", play.progress.milestones},
        {"chapterMinutes", play.progress.chapterMinutes},
        {"start", Start()},
    };
}

/// Follows "a.b.0.c"; "size" is the length of a list.
Json Follow(Json value, const std::string& path) {
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        const auto pointer = Json::json_pointer("/" + step);
        // A real member called "size" wins over the length.
        if (step == "size" && !value.contains(pointer)) return value.size();
        // The part lives inside `value`, so it is copied out before `value` is replaced. The
        // message shows at most 300 characters of the JSON.
        value = value.contains(pointer)
                    ? Json(value.at(pointer))
                    : throw StepFailure(fmt::format("there is no \"{}\" in {:.300}", step, value.dump()));
    }
    return value;
}

size_t CountInFile(const std::string& file, const std::string& text) {
    // A file that cannot be read counts as empty, so a script may ask before it is written.
    const std::string bytes = ReadFile(Paths::Data() / file).value_or("");
    size_t count = 0;
    // Moves on by one character, so overlapping finds count: "aa" is found twice in "aaa".
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++count;
    return count;
}

/// Amounts run to seventy digits; a long double tells apart all that a script needs to.
std::optional<long double> AsNumber(const std::string& text) {
    char* end = nullptr;
    const long double number = std::strtold(text.c_str(), &end);
    // The whole text has to be a number: "12" is one, "12 gems" and "" are not.
    return !text.empty() && *end == '\0' ? std::optional(number) : std::nullopt;
}

bool Compare(const std::string& actual, const std::string& op, const std::string& expected) {
    if (op == "has") return actual.find(expected) != std::string::npos;
    const auto left = AsNumber(actual);
    const auto right = AsNumber(expected);
    // One side that is no number is enough to compare as text for equality, and to make every
    // ordering false. As numbers "1.0" equals "1"; as text it would not.
    const bool numeric = left && right;
    // Works out equality once and turns it round for "!=": 3 and 3.0 are equal, so "==" gives true
    // and "!=" gives false.
    if (op == "==" || op == "!=") return (numeric ? *left == *right : actual == expected) == (op == "==");
    if (op == "<") return numeric && *left < *right;
    if (op == "<=") return numeric && *left <= *right;
    if (op == ">") return numeric && *left > *right;
    if (op == ">=") return numeric && *left >= *right;
    throw StepFailure(fmt::format("\"{}\" is not a comparison", op));
}

// False when nothing is at the path, so "hidden" also holds for an object that does not exist.
bool AnyAt(const std::string& path, bool (*test)(const SceneObject&)) {
    return std::ranges::any_of(Sight::FindAll(path), [test](const auto& object) { return test(*object); });
}

bool IsShown(const std::string& path) { return AnyAt(path, Sight::IsVisible); }

/// Each object at the path that something lies over, and what does.
std::string Covers(const std::string& path) {
    std::string covers;
    for (const auto& object : Sight::FindAll(path)) {
        if (const auto cover = Sight::CoverOf(*object)) {
            covers += fmt::format("{}{} lies under {}", covers.empty() ? "" : "; ", Sight::PathOf(*object),
                                  Sight::PathOf(*cover));
        }
    }
    return covers;
}

}  // namespace

std::string Expected(const Play& play, const std::string& word) {
    if (!word.starts_with('$')) return word;
    // "$gold+5" splits at the sign into the note "gold" and the offset "+5", so a noted 100 gives
    // "105". A note's name therefore cannot contain "+" or "-" if it is to be used here.
    const size_t sign = word.find_first_of("+-");
    const auto note = play.progress.notes.find(word.substr(1, sign == std::string::npos ? sign : sign - 1));
    if (note == play.progress.notes.end()) throw StepFailure(fmt::format("nothing is noted as {}", word));
    if (sign == std::string::npos) return note->second;
    // The offset keeps its sign, so adding also subtracts. A note that is not a number throws
    // here.
    return fmt::format("{}", AsNumber(note->second).value() + AsNumber(word.substr(sign)).value());
}

// The functions keep a reference to `play` and run later, so it has to outlive the condition.
Condition Condition::Parse(Play& play, Words& words) {
    const auto state = [&play] { return StateJson(play); };
    if (words.Accept("not")) {
        // Parses what follows as a condition of its own, so "not" works before every form, even
        // another "not".
        const Condition inner = Parse(play, words);
        return {[inner] { return !inner.holds(); }, inner.describe};
    }
    const std::string first = words.Word();
    // Either the keyword's argument or, when no keyword matches below, the operator between the
    // key and the expected value.
    const std::string second = words.Word();
    if (first == "open") return {[=] { return Sight::IsOpen(second); }, state};
    if (first == "closed") return {[=] { return !Sight::IsOpen(second); }, state};
    if (first == "top") return {[=] { return Sight::TopPanel() == second; }, state};
    // The number is read once, while parsing, and not at each test.
    if (first == "passed") return {[id = Words({second}).Integer()] { return IsGuidePassed(id); }, state};
    // Texts that float in the scene show where a drawn frame puts them.
    const auto drawn = [&play](const std::string& path) {
        // Drawing is done only when such a text is at the path; other objects are judged without a
        // new frame.
        if (std::ranges::any_of(Sight::FindAll(path), [](const auto& object) { return Sight::FloatingText(*object); }))
            play.Draw();
        return path;
    };
    if (first == "visible") return {[=] { return IsShown(drawn(second)); }, state};
    if (first == "hidden") return {[=] { return !IsShown(drawn(second)); }, state};
    // Describes itself by what lies over the object, which the general state would not tell.
    if (first == "covered") return {[=] { return !Covers(second).empty(); }, [=] { return Covers(second); }};
    if (first == "whole") return {[=] { return AnyAt(drawn(second), Sight::IsWhole); }, state};
    if (first == "active") return {[=] { return static_cast<bool>(Sight::Find(second)); }, state};
    // IsShown() has to come first: it keeps Find()'s result from being used when nothing is at the
    // path.
    if (first == "enabled") return {[=] { return IsShown(second) && Sight::IsEnabled(*Sight::Find(second)); }, state};

    // Notes are looked up now, so the expected value stays fixed while the key is read anew at
    // every test. An unknown operator, however, is met only when the condition is first tested.
    const std::string expected = Expected(play, words.Word());
    return {[=, &play] { return Compare(ReadKey(play, first), second, expected); },
            [=, &play] { return fmt::format("{} is {}, not {} {}", first, ReadKey(play, first), second, expected); }};
}

std::string StateJson(const Play& play) { return State(play).dump(); }

std::string ReadKey(const Play& play, const std::string& key) {
    if (key.starts_with("text:")) {
        const auto object = Sight::Find(key.substr(key.find(':') + 1));
        // A missing object and an empty text read the same.
        return object ? Sight::TextOf(*object) : "";
    }
    if (key.starts_with("count:")) {
        const std::string rest = key.substr(key.find(':') + 1);
        // The first colon after the prefix ends the file name, so the text searched for may hold
        // colons itself: "count:log.txt:a:b" looks for "a:b" in log.txt.
        return std::to_string(CountInFile(rest.substr(0, rest.find(':')), rest.substr(rest.find(':') + 1)));
    }
    const std::string head = key.substr(0, key.find('.'));
    const bool isRecord = head.ends_with("Info");
    // A record is wrapped under its own name, so that the whole key, head included, can be
    // followed just as in the state.
    const Json value = Follow(isRecord ? Json{{head, Json::parse(DataStatic::RecordJson(head))}} : State(play), key);
    // Strings come without their JSON quotes, so they compare with plain words. Other values keep
    // their JSON form, such as true or [1,2].
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// -1 stands for no open guide panel, and the current guide is asked for only while the panel is
// open.
int GuideStep() { return Sight::IsOpen("GuidePanel") ? GuideManager::Ins().CurrentGuideModel()->GuideId() : -1; }

// Until the player's records are there, no guide counts as passed.
bool IsGuidePassed(int id) { return DataStatic::playerRecord && GuideManager::isPass(id); }
