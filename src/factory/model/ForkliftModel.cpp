/*
 * Joins a forklift's saved record, which holds its level and unlock state, with its table row, and
 * derives speed, load and prices from the two. A row that names a manager takes its bonus from
 * that manager's level through HiredManager, and the forklift's own level then counts for neither
 * speed nor load.
 */
#include "factory/model/ForkliftModel.h"

#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "factory/model/ManagerModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/ChapterInfo.h"

ForkliftModel::ForkliftModel(std::shared_ptr<ForkliftInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetForkliftDataById(info_->id)) {}

int ForkliftModel::GetId() const { return info_->id; }
int ForkliftModel::GetForkliftId() const { return data_->ForkliftId; }
int ForkliftModel::GetNeedManagerId() const { return data_->ManagerId; }

std::string ForkliftModel::GetName() const {
    // There is no kind 3, and the player should not see the gap.
    const int kind = GetForkliftId();
    // Kinds 4, 5 and 6 are therefore shown as 3, 4 and 5, while 1 and 2 keep their number.
    return fmt::format("{} {}", Localize(data_->Name), kind >= ForkliftKind::FirstWarehouse ? kind - 1 : kind);
}

bool ForkliftModel::IsUnlocked() const { return info_->isUnlocked; }

void ForkliftModel::Unlock() {
    info_->isUnlocked = true;
    // The flag is set first, so listeners already see the forklift as unlocked. The model must be
    // owned by a shared_ptr, or shared_from_this throws.
    EvtDispatcher::Trigger(Events::OnForkliftUnlock, {shared_from_this()});
}

int ForkliftModel::GetLv() const { return info_->lv; }
void ForkliftModel::SetLv(int lv) { info_->lv = lv; }
bool ForkliftModel::IsMaxLv() const { return info_->lv >= data_->MaxLv; }

BigInt ForkliftModel::GetCurrentLvUpgradeCost() const {
    return Grown(data_->UpgradeCost, data_->UpgradeCostPlus, info_->lv);
}

float ForkliftModel::GetCurrentLvSpeed() const {
    // The base is rounded before the bonus is applied: 1.26 becomes 1.3, and a bonus of 1.5 makes
    // it 1.95. The floor of 1 keeps a missing or smaller bonus from slowing the forklift.
    return ToTheTenth(BaseSpeed()) *
           std::max(WorkshopManager::Inst().GetAdditionByType(AdditionType::ForkliftSpeed), 1.0f);
}

float ForkliftModel::BaseSpeed() const {
    if (!IsManaged()) return ForkliftSpeed(*data_, info_->lv);
    const auto manager = HiredManager();
    const float factor = manager ? manager->GetCurrentSpdPlus() : 0;
    // The factor is 0 both without a hired manager and with one who lacks the speed skill.
    // Multiplying by it would stop the forklift, so the row's plain speed is used.
    return factor == 0 ? data_->Speed : data_->Speed * factor;
}

int ForkliftModel::GetCurrentLvCapacity() const {
    if (!IsManaged()) return ForkliftCapacity(*data_, info_->lv);
    const auto manager = HiredManager();
    return data_->Capacity + (manager ? manager->GetCurrentCapacity() : 0);
}

std::shared_ptr<ManagerModel> ForkliftModel::HiredManager() const {
    auto manager = DataStatic::player->GetManagerById(GetNeedManagerId());
    return manager && manager->IsUnlocked() ? manager : nullptr;
}

int ForkliftModel::GetMaxQuantity() const { return data_->MaxNum; }

BigInt ForkliftModel::GetNextQuantityCost(int owned) const {
    const auto prices = TableText::Entries(data_->NumCost, ';');
    // The list starts with the second vehicle: for "100;200", one owned costs 100 and two owned
    // cost 200.
    return owned >= 1 && owned <= std::ssize(prices) ? BigInt::Parse(prices[owned - 1]) : BigInt(kStarterPrice);
}
