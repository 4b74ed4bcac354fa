/*
 * Rebuilds the player's special activities from a JSON text and keeps the progress and opening
 * time of each one in the save as "id=text" lists. UpdateSpecialActivity makes the models that the
 * two lookups search, and the recharge and reward methods reach their activity through the lookup
 * by id. A change goes into the model first, then through StoreState into the saved text, and only
 * after that come Save and the event that refreshes the panel.
 */
#include "data/TableText.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberText.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/SpecialActivityModel.h"
#include "save/PlayerInfo.h"
#include "shop/model/ShopItemInfo.h"

namespace {

/// A text for each activity, saved as "id=text|id=text". An entry that cannot be read is skipped.
std::map<int, std::string> ReadEntries(std::string_view saved) {
    std::map<int, std::string> texts;
    for (std::string_view entry : TableText::Entries(saved, '|')) {
        const auto parts = TableText::Entries(entry, '=');
        // Exactly two parts are needed, so "7=a=b" is skipped. A saved text must therefore hold
        // neither '|' nor '='.
        const auto id = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
        // When an id occurs twice, the later entry wins.
        if (id) texts[*id] = parts[1];
    }
    return texts;
}

// Rewrites the whole list, in ascending order of id: "1=a|3=c" with id 2 and text "b" becomes
// "1=a|2=b|3=c". Entries that ReadEntries skips are dropped from the saved text here.
void WriteEntry(std::string& saved, int id, std::string text) {
    auto texts = ReadEntries(saved);
    texts[id] = std::move(text);
    std::vector<std::string> entries;
    for (const auto& [key, value] : texts) entries.push_back(fmt::format("{}={}", key, value));
    saved = fmt::to_string(fmt::join(entries, "|"));
}

void StoreState(PlayerInfo& info, const RechargeActivityModel& activity) {
    WriteEntry(info.ActivityInfo, static_cast<int>(activity.GetActivityId()), activity.GetString());
}

std::shared_ptr<RechargeActivityModel> Restore(PlayerInfo& info, const SpecialActivityInfo& description) {
    const int id = description.ActivityId;
    auto activity = std::make_shared<RechargeActivityModel>(description);
    // An activity without saved progress gets an empty text, because operator[] adds the missing
    // id to the temporary map.
    activity->UpdateRechargeActivityInfo(ReadEntries(info.ActivityInfo)[id]);
    // Stamped only when the id has no time yet, so later updates keep the first opening time. The
    // read below relies on the entry being there.
    if (!ReadEntries(info.ActivityTime).contains(id)) WriteEntry(info.ActivityTime, id, Clock::Now().ToString());
    activity->UpdateOpenTime(ReadEntries(info.ActivityTime)[id]);
    return activity;
}

// Compares with the records of the previous update, so it must run before ActivityDataInfos is
// replaced. A festival counts as new when it has no record or its BeginTime differs.
bool IsNewFestival(const PlayerInfo& info, const SpecialActivityInfo& description) {
    if (description.ActivityId != static_cast<int>(SpecialActivityID::FestivalActivity)) return false;
    const auto known = FirstWith(info.ActivityDataInfos, &ActivityDataInfo::ActivityId, description.ActivityId);
    return !known || known->BeginTime != description.BeginTime;
}

}  // namespace

void PlayerModel::UpdateSpecialActivity(const std::string& json) {
    // Both lists are built aside and stored after the loop, since IsNewFestival still needs the
    // old records while it runs.
    ModelList<SpecialActivityModel> activities;
    Records<ActivityDataInfo> records;
    for (const SpecialActivityInfo& description : SpecialActivity::Parse(json).Infos) {
        activities.push_back(Restore(*info_, description));
        records.push_back(NewRecord<ActivityDataInfo>());
        records.back()->ActivityId = description.ActivityId;
        records.back()->BeginTime = description.BeginTime;
        records.back()->OpenTime = activities.back()->GetOpenTime().ToString();

        if (!IsNewFestival(*info_, description)) continue;
        ResetFestivalState();
        const auto chapter = GetChapterModelByIndex(description.ChapterIndex);
        // The index may lead to no chapter or to one of another type; only an activity chapter may
        // be wiped.
        if (chapter && chapter->GetChapterType() == eChapterType::Activity) chapter->ClearAll();
        Log::Info("Clear ActivityDataInfos !!");
    }
    specialActivityModels_ = std::move(activities);
    info_->ActivityDataInfos = std::move(records);
    info_->SpecialActivityJson = json;
}

std::shared_ptr<SpecialActivityModel> PlayerModel::GetSpecialActivityInfoById(SpecialActivityID id) const {
    auto activity = FirstWith(specialActivityModels_, &SpecialActivityModel::GetActivityId, id);
    if (!activity && DataStatic::IsDebug) {
        Log::Info(fmt::format("[SpecialActivity Error] Not Find SpecialActivity ={}", EnumName(id)));
    }
    return activity;
}

std::shared_ptr<SpecialActivityModel> PlayerModel::GetSpecialActivityInfoByIndex(int chapterIndex) const {
    return FirstWith(specialActivityModels_, &SpecialActivityModel::GetChapterIndex, chapterIndex);
}

void PlayerModel::SetActivityRechargeValue(const ShopItemInfo& item) {
    // Only items with the cost type Iap count towards the recharge activity.
    if (item.CostType() == ShopItemCostType::Iap) SetActivityRechargeValue(SpecialActivityID::Recharge, item.Price());
}

void PlayerModel::SetActivityRechargeValue(SpecialActivityID id, double value) {
    // The cast gives null both for an unknown id and for an activity of another kind, so one check
    // covers the two.
    const auto activity = std::dynamic_pointer_cast<RechargeActivityModel>(GetSpecialActivityInfoById(id));
    if (!activity || !activity->isOpening()) return;
    activity->AddRechargeValue(value);
    StoreState(*info_, *activity);
    Save();
    EvtDispatcher::Trigger(Events::RefreshRechargeActivityPanel);
}

void PlayerModel::GetActivityReward(SpecialActivityID id, int index) {
    const auto activity = std::dynamic_pointer_cast<RechargeActivityModel>(GetSpecialActivityInfoById(id));
    // HasTier comes first because it guards the use of the index here and in Rewards() below. A
    // tier whose stage is already set pays nothing more.
    if (!activity || !activity->HasTier(index) || activity->GetIndexStage(index)) return;
    activity->SetRewardByIndex(index);
    // The claim is stored before the prop is added, so a save made while adding it already holds
    // the claim.
    StoreState(*info_, *activity);
    // Lives until the end of the method, so it must be created before AddProp for the prop to be
    // added under this source.
    const Ledger::SourceScope source(Ledger::Source::Activity);
    AddProp(activity->Rewards()[index], true);
    Save();
    EvtDispatcher::Trigger(Events::RefreshRechargeActivityPanel);
}
