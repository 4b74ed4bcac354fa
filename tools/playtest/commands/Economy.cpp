// The economy's ledger: every purchase and every grant as a JSON line, with the income of that moment.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "../Play.h"
#include "data/DicStatic.h"
#include "engine/core/Clock.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/HarvesterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/CenterMachineCom.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/HarvesterCom.h"
#include "factory/scene/LineCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "factory/scene/forklifts/ForkliftCom.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "save/PlayerInfo.h"
#include "scenes/S1.h"
#include "screens/machines/UpgradeLooks.h"

namespace {

constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerMinute = 60;
/// Only the houses that are built and open earn.
constexpr bool kOpenHousesOnly = true;
constexpr double kProductionSeconds = 10;
constexpr double kSecondsPerDay = 86400;
/// What the centre machine pays for a load, in its level's income.
constexpr float kIncomePerLoad = 17;

std::string_view KindOf(const ChapterModel& chapter) {
    switch (chapter.GetChapterType()) {
        case eChapterType::Normal: return "factory";
        case eChapterType::Activity: return "festival";
        case eChapterType::Village: return "village";
    }
    return "";
}

/// Income a minute in the currency, where the game has such a figure.
std::optional<double> IncomeIn(CurrencyType currency) {
    const PlayerModel& player = *DataStatic::player;
    if (currency == CurrencyType::Money) return player.GetSumIncome().ToDouble();
    // Houses pay by the hour.
    if (currency == CurrencyType::VillageCoin)
        return player.GetAllVillageIncome(kOpenHousesOnly).ToDouble() / kMinutesPerHour;
    return std::nullopt;
}

/// One of what the chapter newly brings. A festival brings none of its own but plays the whole line afresh: there it is
/// a machine of the line's last stage.
bool IsNewest(const ChapterModel& chapter, const MachineModel& machine) {
    if (chapter.GetChapterType() != eChapterType::Activity) {
        return std::ranges::count(chapter.GetUnlockedMachineIds(), machine.GetId()) > 0;
    }
    int lastStage = 0;
    for (const auto& row : DicStatic::m_chapters) {
        if (row->Order > chapter.GetChapterOrder()) continue;
        for (const int id : row->UnlockedMachineId) {
            if (const auto brought = FirstWith(chapter.machines, &MachineModel::GetId, id)) {
                lastStage = std::max(lastStage, static_cast<int>(brought->GetMachineType()));
            }
        }
    }
    return static_cast<int>(machine.GetMachineType()) == lastStage;
}

/// The seconds spent in each state, by name.
template <NamedEnum State>
nlohmann::ordered_json SecondsByState(const std::vector<const TimeByState<State>*>& clocks) {
    nlohmann::ordered_json seconds;
    for (const State state : EnumValues<State>()) {
        double sum = 0;
        for (const auto* clock : clocks) sum += clock->Seconds(state);
        seconds[EnumName(state)] = sum;
    }
    return seconds;
}

/// Where a factory's time goes, from the start of its scene: for each machine the cases it made against those that
/// its panel implies and those that reach it in a fed factory, the seconds in each of its states, and the money it paid
/// against what its income a minute shows and against its part of the factory's; and the supply that feeds it. Each
/// line holds the scene's totals so far, so the last of a scene has them all.
class FactoryLines {
public:
    /// Adds what has passed since the last call, at the rates then shown, and writes a line every half minute of play
    /// or when `now`.
    void Sample(const Play& play, int day, bool now) {
        const Ref<ChapterCom> scene = S1::inst ? S1::inst->chapterCom : Ref<ChapterCom>();
        if (!scene || !scene->IsInited || !scene->centerMachine || !scene->chapterModel ||
            scene->chapterModel->GetChapterType() == eChapterType::Village) {
            return;
        }
        if (!(scene == scene_)) Begin(scene, play);
        const double elapsed = Clock::Time() - sampled_;
        sampled_ = Clock::Time();
        const PlayerModel& player = *DataStatic::player;
        for (const Ref<MachineCom>& machine : Machines()) {
            if (!machine->model) continue;
            Tallied& tallied = machines_[machine->GetId()];
            tallied.panelCases += tallied.panelRate * elapsed;
            tallied.eachCaseCases += tallied.eachCaseRate * elapsed;
            tallied.fedCases += tallied.fedRate * elapsed;
            tallied.shown += tallied.incomeRate * elapsed;
            tallied.fedShown += tallied.fedIncomeRate * elapsed;
            const int made = machine->GetTally().casesMade;
            const double perCase = player.GetMachineIncomeIncludeManagerByMachineID(machine->GetId()).ToDouble();
            tallied.paid += (made - std::exchange(tallied.made, made)) * perCase;
            const bool open = machine->model->IsUnlocked();
            const double perMinute =
                player.GetMachineIncomePerminIncludeManagerByMachineId(machine->GetId()).ToDouble();
            tallied.incomeRate = open ? perMinute / kSecondsPerMinute : 0;
            tallied.panelRate = open && perCase > 0 ? tallied.incomeRate / perCase : 0;
            tallied.eachCaseRate = open ? 1 / UpgradeLooks::SecondsPerCase(*machine->model) : 0;
            // What the income shown counts it at: no more than the cases that reach it.
            tallied.fedRate = open ? player.GetMachineFedCasePerSec(machine->GetId()) : 0;
            tallied.fedIncomeRate =
                open ? player.GetMachineFedIncomePerMin(machine->GetId()).ToDouble() / kSecondsPerMinute : 0;
        }
        SampleSupply(*scene, elapsed);
        if (now || play.progress.playedSeconds >= writtenAt_ + kLineSeconds) Write(play, day);
    }

private:
    static constexpr double kLineSeconds = 30;

    /// What the tool adds up for one payer.
    struct Tallied {
        int made = 0;
        double panelCases = 0, eachCaseCases = 0, fedCases = 0, shown = 0, fedShown = 0, paid = 0;
        /// A second's worth, as last shown.
        double panelRate = 0, eachCaseRate = 0, fedRate = 0, incomeRate = 0, fedIncomeRate = 0;
    };

    void Begin(const Ref<ChapterCom>& scene, const Play& play) {
        scene_ = scene;
        sceneStart_ = play.progress.playedSeconds;
        sampled_ = Clock::Time();
        machines_.clear();
        centre_ = harvesters_ = {};
        yardEmpty_ = yardFull_ = 0;
        wasEmpty_ = wasFull_ = false;
    }

    std::vector<Ref<MachineCom>> Machines() const {
        std::vector<Ref<MachineCom>> all = scene_->cleanMachines;
        for (const Ref<LineCom>& line : scene_->lineMachines)
            all.insert(all.end(), line->machines.begin(), line->machines.end());
        return all;
    }

    void SampleSupply(const ChapterCom& scene, double elapsed) {
        const PlayerModel& player = *DataStatic::player;
        const CenterMachineCom& centre = *scene.centerMachine;
        centre_.shown += centre_.incomeRate * elapsed;
        centre_.paid += (centre.loadsPaid - std::exchange(centre_.made, centre.loadsPaid)) *
                        centre.model->GetCurrentLvIncome(kIncomePerLoad).ToDouble();
        centre_.incomeRate = player.GetCenterMachineIncomePerMin().ToDouble() / kSecondsPerMinute;

        harvesters_.shown += harvesters_.incomeRate * elapsed;
        int filled = 0;
        double paid = 0;
        for (const Ref<QuellanFieldCom>& field : scene.quellanFields) {
            if (!field->harvester) continue;
            filled += field->harvester->trucksFilled;
        }
        if (filled > harvesters_.made) {
            // Every harvester of a chapter stands at one level.
            const auto& fields = scene.chapterModel->quellanFields;
            if (!fields.empty()) paid = fields.front()->harvester->GetCurrentLvIncome().ToDouble();
        }
        harvesters_.paid += (filled - std::exchange(harvesters_.made, filled)) * paid;
        harvesters_.incomeRate = player.GetHarvesterIncomePerMin().ToDouble() / kSecondsPerMinute;

        if (wasEmpty_) yardEmpty_ += elapsed;
        if (wasFull_) yardFull_ += elapsed;
        const auto& piles = centre.GetCasePiles();
        wasEmpty_ = std::ranges::all_of(piles, [](const auto& pile) { return pile->CaseNum() == 0; });
        wasFull_ = std::ranges::all_of(piles, [](const auto& pile) { return pile->IsFull(); });
    }

    void Write(const Play& play, int day) {
        writtenAt_ = play.progress.playedSeconds;
        const ChapterModel& chapter = *scene_->chapterModel;
        nlohmann::ordered_json machines = nlohmann::ordered_json::array();
        for (const Ref<MachineCom>& machine : Machines()) {
            if (!machine->model) continue;
            const Tallied& tallied = machines_[machine->GetId()];
            const MachineCom::Tally& tally = machine->GetTally();
            machines.push_back({
                {"id", machine->GetId()},
                {"type", EnumName(machine->model->GetMachineType())},
                {"line", machine->model->GetPositionId()},
                {"made", tally.casesMade},
                {"lost", tally.casesLost},
                {"panel", tallied.panelCases},
                {"each_case", tallied.eachCaseCases},
                {"fed", tallied.fedCases},
                {"shown", tallied.shown},
                {"fed_shown", tallied.fedShown},
                {"paid", tallied.paid},
                {"s", SecondsByState<MachineState>({&tally.time})},
            });
        }
        const auto payer = [](const Tallied& tallied, int made) {
            return nlohmann::ordered_json{{"made", made}, {"shown", tallied.shown}, {"paid", tallied.paid}};
        };
        const auto forklifts = [](const std::vector<std::vector<Ref<ForkliftCom>>>& groups) {
            std::vector<const TimeByState<ForkliftTask>*> clocks;
            for (const auto& group : groups) {
                for (const Ref<ForkliftCom>& forklift : group) {
                    if (forklift->IsUnlocked()) clocks.push_back(&forklift->tasks);
                }
            }
            return nlohmann::ordered_json{{"count", clocks.size()}, {"s", SecondsByState<ForkliftTask>(clocks)}};
        };
        nlohmann::ordered_json supply{
            {"centre", payer(centre_, centre_.made)},
            {"cases", scene_->centerMachine->casesSent},
            {"harvesters", payer(harvesters_, harvesters_.made)},
            {"yard", {{"empty_s", yardEmpty_}, {"full_s", yardFull_}}},
            {"yard forklifts", forklifts({scene_->step1forklifts})},
            {"washer forklifts", forklifts({scene_->step2forklifts})},
            {"warehouse forklifts", forklifts({scene_->wareHouse1forklifts, scene_->wareHouse2forklifts})},
        };
        const nlohmann::ordered_json line{
            {"t", play.progress.playedSeconds},
            {"day", day},
            {"chapter", chapter.GetId()},
            {"kind", KindOf(chapter)},
            // A scene is known by when the ledger first saw it.
            {"scene", sceneStart_},
            {"machines", machines},
            {"supply", supply},
        };
        fmt::print("{}\n", line.dump());
    }

    Ref<ChapterCom> scene_;
    double sceneStart_ = 0;
    double sampled_ = 0;
    double writtenAt_ = 0;
    std::map<int, Tallied> machines_;
    Tallied centre_, harvesters_;
    double yardEmpty_ = 0, yardFull_ = 0;
    bool wasEmpty_ = false, wasFull_ = false;
};

/// Production pays with every case, so it is summed and written every few seconds of play, beside what the income
/// shown promised over the same seconds.
class LedgerLines {
public:
    explicit LedgerLines(const Play& play) : play_(&play), life_(play.GetLife()) { Integrate(); }

    /// A process that has ended took its ledger with it.
    bool IsLive() const { return life_.IsAlive(); }

    /// A purchase is weighed against the income from before it took effect: a new machine must not make itself cheap.
    void Open() {
        openedChapter_ = DataStatic::player->GetCurrentNormalChapter()->GetId();
        openedMoneyIncome_ = IncomeIn(CurrencyType::Money);
        openedVillageIncome_ = IncomeIn(CurrencyType::VillageCoin);
    }

    /// The day of play, counted from the first, which begins at the script's start.
    int Day() const { return static_cast<int>((Clock::Now() - play_->options.start) / kSecondsPerDay) + 1; }

    void Hear(const Ledger::Entry& entry) {
        // Before the change: a purchase raises the income shown only from now on.
        Integrate();
        factory_.Sample(*play_, Day(), false);
        const ChapterModel& chapter = *DataStatic::player->GetCurrentNormalChapter();
        WritePrizes(chapter, entry);
        if (entry.source == Ledger::Source::Production) {
            if (play_->progress.playedSeconds >= producedUntil_ + kProductionSeconds) WriteProduction();
            produced_[{chapter.GetId(), entry.currency}] += entry.change.ToDouble();
            return;
        }
        nlohmann::ordered_json line{
            {"t", play_->progress.playedSeconds},
            {"day", Day()},
            {"chapter", chapter.GetId()},
            {"kind", KindOf(chapter)},
            {"currency", EnumName(entry.currency)},
            {"change", entry.change.ToDouble()},
            {"source", Ledger::Words(entry.source)},
        };
        if (const auto income = IncomeAtOpening(entry, chapter)) line["income"] = *income;
        if (entry.subject >= 0) line["subject"] = entry.subject;
        if (entry.level >= 0) line["level"] = entry.level;
        if (entry.source == Ledger::Source::MachineUnlock) AddHold(line, chapter, entry);
        fmt::print("{}\n", line.dump());
    }

    /// Also for a chapter whose income shown promised money that nothing paid. `last` when the ledger stops.
    void WriteProduction(bool last = false) {
        Integrate();
        factory_.Sample(*play_, Day(), last);
        for (const auto& [chapterId, promised] : shown_) produced_.try_emplace({chapterId, CurrencyType::Money});
        for (const auto& [where, amount] : produced_) {
            const auto& [chapterId, currency] = where;
            const auto chapter = DataStatic::player->GetChapterModelByIndex(chapterId);
            nlohmann::ordered_json line{
                {"t", play_->progress.playedSeconds},
                {"day", Day()},
                {"chapter", chapterId},
                {"kind", chapter ? KindOf(*chapter) : ""},
                {"currency", EnumName(currency)},
                {"change", amount},
                {"source", Ledger::Words(Ledger::Source::Production)},
            };
            if (currency == CurrencyType::Money) line["shown"] = shown_[chapterId];
            fmt::print("{}\n", line.dump());
        }
        produced_.clear();
        shown_.clear();
        producedUntil_ = play_->progress.playedSeconds;
    }

private:
    /// Adds the income shown since the last call, held over the seconds played since, to what its chapter promised.
    /// Production pays every few seconds, so the income is read often enough to follow every purchase and buff.
    void Integrate() {
        const double now = play_->progress.playedSeconds;
        if (shownChapter_ >= 0) shown_[shownChapter_] += shownIncome_ * (now - shownSince_) / kSecondsPerMinute;
        shownSince_ = now;
        // Nothing is shown before the game has booted.
        const PlayerModel* player = DataStatic::player.get();
        const auto chapter = player ? player->GetCurrentNormalChapter() : nullptr;
        shownChapter_ = chapter ? chapter->GetId() : -1;
        shownIncome_ = chapter ? IncomeIn(CurrencyType::Money).value_or(0) : 0;
    }

    /// What holding the new machine's upgrade button would buy with the money left once the unlock is paid.
    static void AddHold(nlohmann::ordered_json& line, const ChapterModel& chapter, const Ledger::Entry& entry) {
        const PlayerModel& player = *DataStatic::player;
        const auto machine = FirstWith(chapter.machines, &MachineModel::GetId, entry.subject);
        if (!machine || entry.change >= 0) return;
        // The ledger hears a change before it is made.
        line["hold_levels"] = player.IncomeLevelsWithin(*machine, player.GetCurrentMoney() + entry.change);
        line["newest"] = IsNewest(chapter, *machine);
    }

    /// A line for each festival prize whose income target this change reaches. A target reached while no ledger
    /// listens goes unwritten.
    void WritePrizes(const ChapterModel& chapter, const Ledger::Entry& entry) const {
        if (entry.currency != CurrencyType::Money || entry.change <= 0 ||
            chapter.GetId() != RotationActivityManager::Inst().GetRelevanceChapterId()) {
            return;
        }
        const std::string& entered = DataStatic::player->GetRatationActivityInfo()->UnlockTime;
        const auto opened = DateTime::Parse(entered);
        if (!opened) return;
        // The ledger hears a change before it is made.
        const BigInt before = ChristmasMissionManager::Income();
        for (const auto& prize : ChristmasMissionManager::Inst().GetAllChristmasMissionModel()) {
            if (before >= prize->TargetValue() || before + entry.change < prize->TargetValue()) continue;
            const auto played = play_->progress.chapterMinutes.find(std::to_string(chapter.GetId()));
            const nlohmann::ordered_json line{
                {"t", play_->progress.playedSeconds},
                {"day", Day()},
                {"chapter", chapter.GetId()},
                {"kind", KindOf(chapter)},
                {"source", Ledger::Words(Ledger::Source::FestivalPrize)},
                {"prize", prize->Id()},
                // A festival's round is known by when it was entered.
                {"entered", entered},
                {"opened_min", (Clock::Now() - *opened) / kSecondsPerMinute},
                {"played_min", played == play_->progress.chapterMinutes.end() ? 0 : played->second},
            };
            fmt::print("{}\n", line.dump());
        }
    }

    /// A change is weighed against the income of the place where it is made, never that of a place since left.
    std::optional<double> IncomeAtOpening(const Ledger::Entry& entry, const ChapterModel& chapter) const {
        if (entry.source == Ledger::Source::Other || openedChapter_ != chapter.GetId()) return IncomeIn(entry.currency);
        if (entry.currency == CurrencyType::Money) return openedMoneyIncome_;
        if (entry.currency == CurrencyType::VillageCoin) return openedVillageIncome_;
        return std::nullopt;
    }

    const Play* play_;
    int openedChapter_ = -1;
    std::optional<double> openedMoneyIncome_;
    std::optional<double> openedVillageIncome_;
    Life life_;
    std::map<std::pair<int, CurrencyType>, double> produced_;
    double producedUntil_ = play_->progress.playedSeconds;
    /// By chapter, the money that the income shown promised since the last production lines.
    std::map<int, double> shown_;
    FactoryLines factory_;
    int shownChapter_ = -1;
    double shownIncome_ = 0;
    double shownSince_ = 0;
};

/// The names of every source that the game can give a change, so that a reader of the ledger can tell a source it has
/// never heard of from one that was not met in the run.
void WriteSources() {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const Ledger::Source source : EnumValues<Ledger::Source>()) names.push_back(Ledger::Words(source));
    fmt::print("{}\n", nlohmann::ordered_json{{"ledger_sources", names}}.dump());
}

}  // namespace

/// `ledger on` prints the names of the sources, then a line for each change to a currency from here on, in this
/// process; `ledger off` stops, with a line that says when.
PLAYTEST_COMMAND(Ledger, "ledger") {
    static std::shared_ptr<LedgerLines> lines;
    if (lines && lines->IsLive()) lines->WriteProduction(true);
    lines = nullptr;
    Ledger::Listen(nullptr);
    if (words.Word() != "on") {
        fmt::print("{}\n", nlohmann::ordered_json{{"t", play.progress.playedSeconds}, {"source", "end"}}.dump());
        std::fflush(stdout);
        return;
    }
    WriteSources();
    lines = std::make_shared<LedgerLines>(play);
    Ledger::Listen(Closure(&play,
                           [held = std::weak_ptr(lines)](const Ledger::Entry& entry) {
                               if (const auto alive = held.lock()) alive->Hear(entry);
                           }),
                   Closure(&play, [held = std::weak_ptr(lines)] {
                       if (const auto alive = held.lock()) alive->Open();
                   }));
}
