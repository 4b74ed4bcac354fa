/*
 * Holds the one current activity and decides which comes next. Every call of Inst passes through
 * Init, which chooses only when the player differs from the one it last chose for. MakeCurrent
 * just wraps a record, while MoveOnFrom also resets the player's activity and the shop's gift,
 * then saves.
 */
#include "progression/model/RotationActivityManager.h"

#include "data/DicStatic.h"
#include "engine/core/Clock.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/PlayerInfo.h"
#include "shop/model/ShopModel.h"

namespace {

constexpr int kRotatingType = 1;

}  // namespace

RotationActivityManager& RotationActivityManager::Inst() {
    static RotationActivityManager instance;
    instance.Init();
    return instance;
}

void RotationActivityManager::Init() {
    if (!DataStatic::player || chosenFor_.lock() == DataStatic::player) return;
    // Set before the event below, since a listener that calls Inst enters Init again and must find
    // the choice made.
    chosenFor_ = DataStatic::player;

    const auto saved = DataStatic::player->GetRatationActivityInfo();
    const bool hasPlayed = saved->ActivityId > 0;
    MakeCurrent(hasPlayed ? saved : InitRAInfo(nullptr));
    // IsPass asks the activity that MakeCurrent has just set. It is also true when the saved one
    // has no data, so that one gives way too.
    if (hasPlayed && IsPass()) MoveOnFrom(saved);
    EvtDispatcher::Trigger(Events::RotationActivityRefresh);
}

void RotationActivityManager::NextActivity() {
    MoveOnFrom(raModel_ ? raModel_->GetRAInfo() : nullptr);
    EvtDispatcher::Trigger(Events::RotationActivityRefresh);
}

void RotationActivityManager::MakeCurrent(std::shared_ptr<RotationActivityInfo> activity) {
    raModel_ = activity ? std::make_shared<RotationActivityModle>(std::move(activity)) : nullptr;
    // Dropping a model without data lets the other methods test only for null.
    if (raModel_ && !raModel_->HasData()) raModel_ = nullptr;
}

void RotationActivityManager::MoveOnFrom(const std::shared_ptr<RotationActivityInfo>& last) {
    MakeCurrent(InitRAInfo(last));
    DataStatic::player->InitRotationActivity();
    if (DataStatic::shop) DataStatic::shop->ResetAcvitiyGift();
    DataStatic::player->Save();
}

void RotationActivityManager::UnlockActivity() {
    if (!raModel_ || !raModel_->UnlokcActivity()) return;
    DataStatic::player->SetRatationActivityInfo(raModel_->GetRAInfo());
    DataStatic::player->Save();
}

void RotationActivityManager::Dispose() { DataStatic::player->Save(); }

std::shared_ptr<ChapterModel> RotationActivityManager::GetChapter() const {
    auto chapter = DataStatic::player->GetChapterModelByIndex(GetRelevanceChapterId());
    if (!chapter) throw std::logic_error("no activity is current");
    return chapter;
}

std::vector<std::string> RotationActivityManager::GetCondition() const {
    return raModel_ ? raModel_->GetCondition() : std::vector<std::string>();
}

std::vector<PropList> RotationActivityManager::GetRewards() const {
    return raModel_ ? raModel_->GetRewards() : std::vector<PropList>();
}

std::shared_ptr<RotationActivityInfo> RotationActivityManager::InitRAInfo(
    const std::shared_ptr<RotationActivityInfo>& last) {
    auto rows = AllWhere(DicStatic::GetActivityDatas(), [](const ActivityData& row) {
        return row.ActivityType == kRotatingType && row.ChapterId != -1;
    });
    if (rows.empty()) return nullptr;
    std::ranges::sort(rows, {}, &ActivityData::Id);

    // An activity whose time is now goes before the turn order. Otherwise the next higher
    // ActivityId follows: among 1, 2 and 3, 2 leads to 3, and 3 finds none and wraps round to 1.
    // Rows are sorted by Id but compared by ActivityId, so both must rise together for each to get
    // its turn.
    auto chosen = FirstWhere(rows, RotationActivityModle::IsInActivityTime);
    if (!chosen && last) {
        chosen = FirstWhere(rows, [&](const ActivityData& row) { return row.ActivityId > last->ActivityId; });
    }
    return GetRotationActivityInfo(chosen ? *chosen : *rows.front());
}

std::shared_ptr<RotationActivityInfo> RotationActivityManager::GetRotationActivityInfo(const ActivityData& row) {
    auto offer = NewRecord<RotationActivityInfo>();
    offer->ActivityId = row.ActivityId;
    offer->OpenTime = Clock::Now().ToString();
    return offer;
}
