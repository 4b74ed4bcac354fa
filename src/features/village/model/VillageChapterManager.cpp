/*
 * Moves the player between the factory and a village, and passes questions about houses on to the
 * player's record. A move starts with CoverForJourney, which carries Enter or Leave as an action;
 * that action updates the record and then raises ChangeChapterScene, which in turn carries
 * OnChapterBound for the events that follow. The record has to change before the scene does,
 * because it decides which chapter counts as current.
 */
#include "features/village/model/VillageChapterManager.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "services/analytics/AnalyticsManager.h"

VillageChapterManager& VillageChapterManager::Inst() {
    static VillageChapterManager inst;
    return inst;
}

void VillageChapterManager::Dispose() const { DataStatic::player->Save(); }

void VillageChapterManager::LoadVillageChapterById(int index) {
    // An index without a village is dropped here, before the clouds are called for, so Enter can
    // use its own lookup without a test. LoadLastVillageChapter leans on this too.
    if (!DataStatic::player->GetVillageChapterById(index)) return;
    EvtDispatcher::Trigger(Events::CoverForJourney, {Action(Closure(this, [this, index] { Enter(index); }))});
}

void VillageChapterManager::LoadLastVillageChapter() {
    LoadVillageChapterById(DataStatic::player->GetLastVillageChapterId());
}

void VillageChapterManager::ExitVillageChapter() {
    // Anywhere else this would lock the factory.
    if (GetIsAtVillageChapter()) {
        EvtDispatcher::Trigger(Events::CoverForJourney, {Action(Bind(this, &VillageChapterManager::Leave))});
    }
}

void VillageChapterManager::Enter(int index) {
    const auto village = DataStatic::player->GetVillageChapterById(index);
    // Read before SetUnlock touches the village; the event goes out just for one that has no
    // opening time yet.
    if (village->GetOpenTime().empty()) Mgr::analyMgr->Event(Format(Const::Unlock, "Village"));
    village->SetUnlock(true);
    DataStatic::player->RecordVillageChapterId(index);
    ChangeTo(village);
}

void VillageChapterManager::Leave() {
    // Tested again because this runs later than ExitVillageChapter, and a second request may find
    // the village already left. Inside a village the current chapter is the village itself, so
    // this lock is what ends the stay.
    if (GetIsAtVillageChapter()) DataStatic::player->GetCurrentNormalChapter()->SetUnlock(false);
    // A game that started in the village is still running the village's supermarket and workshop.
    if (SupermarketManager::Inst().GetModel() != DataStatic::player->SMModel()) {
        SupermarketManager::Inst().Init();
        WorkshopManager::Inst().Init();
    } else {
        // An item may have been won meanwhile.
        WorkshopManager::Inst().UpdateAddition();
    }
    // Has to be asked after the lock above, when the current chapter is no longer the village.
    ChangeTo(DataStatic::player->GetCurrentNormalChapter());
}

void VillageChapterManager::ChangeTo(const std::shared_ptr<ChapterModel>& chapter) {
    EvtDispatcher::Trigger(Events::ChangeChapterScene,
                           {Action(Bind(this, &VillageChapterManager::OnChapterBound)), chapter});
}

void VillageChapterManager::OnChapterBound() {
    for (const Events event : {Events::CloseCloudWaitPanel, Events::UpdateThemeColor, Events::UpdateMission,
                               Events::DestoryAllBubble, Events::ThemeRefresh, Events::LoadPanelRemove}) {
        EvtDispatcher::Trigger(event);
    }
    // The houses' rings have just gone with the old chapter's bubbles.
    if (GetIsAtVillageChapter()) EvtDispatcher::Trigger(Events::OnVillageBound);
}

bool VillageChapterManager::GetIsAtVillageChapter() const { return DataStatic::player->GetIsAtVillageChapter(); }

std::shared_ptr<VillageHouseModel> VillageChapterManager::GetVillageHouseById(int id) const {
    return DataStatic::player->GetVillageHouseById(id);
}

std::shared_ptr<VillageHouseModel> VillageChapterManager::GetVillageHouseByManager(
    const std::shared_ptr<ManagerModel>& manager) const {
    return DataStatic::player->GetVillageHouseByManager(manager);
}

ModelList<VillageHouseModel> VillageChapterManager::GetAllVillageHouse() const {
    return DataStatic::player->GetVillageHouses();
}

ModelList<VillageHouseModel> VillageChapterManager::GetCurChapterAllVillageHouse() const {
    return DataStatic::player->GetCurrentNormalChapter()->GetAllVillageHouse();
}

bool VillageChapterManager::GetCanUnlockById(int id) const {
    const auto house = GetVillageHouseById(id);
    return house && house->GetCanUnlock();
}

void VillageChapterManager::SetCanUnlockById(int id, bool built) {
    if (const auto house = GetVillageHouseById(id)) house->SetCanUnlock(built);
}

bool VillageChapterManager::GetIsUnlockById(int id) const {
    const auto house = GetVillageHouseById(id);
    return house && house->GetIsUnlock();
}

void VillageChapterManager::SetIsUnlockById(int id, bool unlocked) {
    if (const auto house = GetVillageHouseById(id)) house->SetIsUnlock(unlocked);
}

float VillageChapterManager::GetAllVillagePlusBySkillType(SkillType type, std::optional<int> positionId) const {
    return DataStatic::player->GetAllVillagePlusBySkillType(type, positionId);
}

float VillageChapterManager::GetConstructionPlusBySkillType(SkillType type) const {
    // The start value is the answer when no manager has the skill: 1 leaves a speed factor
    // unchanged, 0 adds nothing.
    float bonus = type == SkillType::ConstructionSpeed ? 1 : 0;
    for (const auto& manager : DataStatic::player->GetManagersByType(eManagerType::Construction)) {
        for (const auto& skill : manager->GetSkills()) {
            // Replaces and does not add up: speed skills worth 1.2 and then 1.5 give 1.5, not 2.7.
            // The value is the one for the skill's own level.
            if (skill->SkillType() == type) bonus = skill->GetParam(skill->Lv());
        }
    }
    return bonus;
}

BigInt VillageChapterManager::GetAllVillageIncome() const { return DataStatic::player->GetAllVillageIncome(); }

void VillageChapterManager::TestUnlockAllVillageHouse() { SetAllHouses(true, VillageHouseModel::MAX_LEVEL); }
void VillageChapterManager::LockAllVilageHouse() { SetAllHouses(false, 0); }

// Works on the current village, so it changes nothing in the factory. Going through the setters
// keeps each house's skill at the house's level and raises two mesh refreshes per house;
// experience is left alone.
void VillageChapterManager::SetAllHouses(bool open, int lv) {
    for (const auto& house : GetCurChapterAllVillageHouse()) {
        house->SetCanUnlock(open);
        house->SetIsUnlock(open);
        house->SetLv(lv);
    }
}
