/*
 * Wraps one PlayerInfo record in the models that the game works with. GetPlayer builds the object
 * and Init first completes the record, then makes models over its parts, so both share the same
 * data and Save only has to hand over info_. Most questions about the current chapter go through
 * GetCurrentNormalChapter, which searches the sorted chapters anew each time. Its answer also
 * decides which of the two supermarkets and workshops is in use.
 */
#include "player/PlayerModel.h"

#include "data/DicStatic.h"
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionModel.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/workshop/model/WorkShopModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "progression/model/RotationActivityManager.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "shop/model/DiamondCollectionModel.h"

namespace {

/// The other workshop rows are used up when bought, so they have no level to save.
constexpr std::array kOwnedWorkshopTypes{1, 2, 5};

// Adds a record for each owned-type row that the workshop lacks. Items already there are left as
// they are, so running it on every load neither duplicates them nor loses a level.
void AddMissingItems(WorkShopInfo& workshop) {
    for (const auto& row : DicStatic::GetWorkShopItemData()) {
        if (std::ranges::count(kOwnedWorkshopTypes, row->Type) == 0) continue;
        if (FirstWith(workshop.WSItems, &WorkShopItemInfo::Id, row->Id)) continue;
        workshop.WSItems.push_back(NewRecord<WorkShopItemInfo>());
        workshop.WSItems.back()->Id = row->Id;
    }
}

// An activity chapter is over when the rotation points to another chapter, or still points to this
// one but has passed. Chapters of other types never count as over.
bool IsOverActivity(const ChapterModel& chapter) {
    if (chapter.GetChapterType() != eChapterType::Activity) return false;
    const auto& activity = RotationActivityManager::Inst();
    return activity.GetRelevanceChapterId() != chapter.GetId() || activity.IsPass();
}

}  // namespace

std::shared_ptr<PlayerModel> PlayerModel::GetPlayer(std::shared_ptr<PlayerInfo> info) {
    auto player = std::make_shared<PlayerModel>();
    player->Init(std::move(info));
    return player;
}

void PlayerModel::Init(std::shared_ptr<PlayerInfo> info) {
    info_ = std::move(info);
    // Must come before the models below: they are built from sub-records that an older save may
    // lack until this has run.
    InitNewInfo();

    UpdateMachineModel();
    managers_ = WrapKnown<ManagerModel>(info_->managers, &ManagerInfo::id, DicStatic::m_managers, "manager");
    DateOlderBuffs();
    superMarketModel_ = std::make_shared<SuperMarketModel>(info_->supermarketInfo);
    spcSuperMarketModel_ = std::make_shared<SuperMarketModel>(info_->SpcSupermarketInfo);
    workShopModel_ = std::make_shared<WorkShopModel>(info_->workShopInfo);
    spcWorkShopModel_ = std::make_shared<WorkShopModel>(info_->SpcWorkShopInfo);
    diamondCollectionModel_ = std::make_shared<DiamondCollectionModel>(info_->diamondCollectionInfo);
    // Filtered from the sorted list, so a position in villageChapters_ follows chapter order.
    villageChapters_ = AllWhere(
        chapters_, [](const ChapterModel& chapter) { return chapter.GetChapterType() == eChapterType::Village; });
    // The second chapter in order, not the one with id 1; at throws when there are fewer than two.
    firstUnlockChapterCost_ = chapters_.at(1)->GetUnlockCost();

    EvtDispatcher::Trigger(Events::ThemeRefresh);
}

// Gives an older save whatever the game has gained since. Nothing here resets a record that is in use.
void PlayerModel::InitNewInfo() {
    info_->UpdateChapter();
    info_->UpdateManager();
    info_->AddMissingRecords();
    info_->supermarketInfo->InitDefault();
    info_->SpcSupermarketInfo->InitDefault();
    info_->ConstructionInfo->InitDefault();
    // The list copies only the shared pointers, so the changes land in the records themselves.
    for (const auto& workshop : {info_->workShopInfo, info_->SpcWorkShopInfo}) {
        workshop->InitDefault();
        AddMissingItems(*workshop);
    }
}

void PlayerModel::Save() const { Mgr::saveMgr->Save(info_); }

void PlayerModel::UpdateMachineModel() {
    chapters_ = WrapKnown<ChapterModel>(info_->chapters, &ChapterInfo::id, DicStatic::m_chapters, "chapter");
    // GetCurrentNormalChapter relies on this order. Being stable, the sort leaves chapters of
    // equal order as the record listed them.
    std::ranges::stable_sort(chapters_, {}, &ChapterModel::GetChapterOrder);
}

// Gives the last unlocked chapter in chapter order. Though const, it also locks activity chapters
// that are over. With orders 1, 2 and 4 unlocked and 4 an ended activity, it locks 4 and returns
// 2.
std::shared_ptr<ChapterModel> PlayerModel::GetCurrentNormalChapter() const {
    const std::shared_ptr<ChapterModel>* current = nullptr;
    for (const auto& chapter : chapters_) {
        if (chapter->IsUnlocked() && IsOverActivity(*chapter)) chapter->SetUnlock(false);
        // Asked again because the line above may just have locked this chapter.
        if (chapter->IsUnlocked()) current = &chapter;
    }
    if (current) return *current;
    // With nothing unlocked the first chapter stands in, so callers can use the result unchecked;
    // an empty list makes at throw.
    Log::Error("not correct chapter!");
    return chapters_.at(0);
}

// Nothing is cached here or in the queries below: each one repeats the walk, and may therefore
// lock an ended activity.
eChapterType PlayerModel::CurrentChapterType() const { return GetCurrentNormalChapter()->GetChapterType(); }
bool PlayerModel::IsCurrentChapter(int chapterId) const { return GetCurrentNormalChapter()->GetId() == chapterId; }
int PlayerModel::GetChapterLevel() const { return GetCurrentNormalChapter()->GetChapterOrder(); }
float PlayerModel::GetCurrentChapterPlus() const { return GetCurrentNormalChapter()->GetIncomePlus(); }
bool PlayerModel::GetIsAtVillageChapter() const { return CurrentChapterType() == eChapterType::Village; }
bool PlayerModel::GetIsAtActivityChapter() const { return CurrentChapterType() == eChapterType::Activity; }

std::shared_ptr<ChapterModel> PlayerModel::GetChapterModelByIndex(int id) const {
    return FirstWith(chapters_, &ChapterModel::GetId, id);
}

// Takes a position in villageChapters_, counted from 0, and not a chapter id. Outside the range it
// logs and returns null, which callers must expect.
std::shared_ptr<ChapterModel> PlayerModel::GetVillageChapterById(int index) const {
    if (index >= 0 && index < std::ssize(villageChapters_)) return villageChapters_[index];
    Log::Error(fmt::format("VillageChapter Id is wrong:{}", index));
    return nullptr;
}

// Changes only the record in memory; it is handed to the save manager with the next Save, such as
// the autosave.
void PlayerModel::RecordVillageChapterId(int index) { info_->RecordVillageId = index; }
int PlayerModel::GetLastVillageChapterId() const { return info_->RecordVillageId; }

// Village and activity chapters share the second supermarket, so their progress stays apart from
// that of the normal chapters. WSModel splits the workshops the same way.
std::shared_ptr<SuperMarketModel> PlayerModel::SMModel() const {
    return CurrentChapterType() == eChapterType::Normal ? superMarketModel_ : spcSuperMarketModel_;
}

std::shared_ptr<WorkShopModel> PlayerModel::WSModel() const {
    return CurrentChapterType() == eChapterType::Normal ? workShopModel_ : spcWorkShopModel_;
}

void PlayerModel::AddWorkItem(int id) { workShopModel_->AddItem(id); }

// Init does not build this model, so constructionModel_ stays null until this or
// UpdateConstructionModel has run.
void PlayerModel::InitConstructionModel() {
    constructionModel_ = std::make_shared<ConstructionModel>(info_->ConstructionInfo);
}

// The record is taken from the new model, so that the save below writes the state the model works
// on. The model must not be null.
void PlayerModel::UpdateConstructionModel(std::shared_ptr<ConstructionModel> model) {
    constructionModel_ = std::move(model);
    info_->ConstructionInfo = constructionModel_->GetVillageInfo();
    Save();
}
