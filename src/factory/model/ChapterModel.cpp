/*
 * Wraps one chapter's saved record and its table row in models that the rest of the game works
 * with. UpdateInfo builds the models from the record, and whatever replaces parts of the record
 * must build the matching models again, or the two drift apart. Setters write to the record first
 * and raise their events after, so listeners read the new state. Bonuses and incomes are summed
 * afresh on each call.
 */
#include "factory/model/ChapterModel.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "engine/core/Log.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/Levels.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/model/TransportTruckModel.h"
#include "features/orders/model/OrderModel.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "save/ChapterInfo.h"

namespace {

// Goes by list order, so trucks and forklifts open in the order of their records. Gives null when
// the list is empty or everything in it is open.
template <class Model>
std::shared_ptr<Model> FirstLocked(const ModelList<Model>& models) {
    return FirstWith(models, &Model::IsUnlocked, false);
}

// Zero amounts are left out, so a chapter that costs nothing gives an empty list.
PropList AsProps(const CostRes& cost) {
    PropList props;
    for (const auto& [code, amount] : cost.GetResDic()) {
        if (!amount.IsZero()) props.push_back(PropModel::New(static_cast<int>(code), amount));
    }
    return props;
}

}  // namespace

// The order matters: the table row is found by the record's id, and both the chapter type and the
// unlock cost below are read from that row.
void ChapterModel::UpdateInfo(std::shared_ptr<ChapterInfo> info) {
    info_ = std::move(info);
    data_ = DicStatic::GetChapterDataById(info_->id);
    machines = WrapKnown<MachineModel>(info_->machines, &MachineInfo::dataId, DicStatic::m_machines, "machine");
    step1Forklifts =
        WrapKnown<ForkliftModel>(info_->step1Forklifts, &ForkliftInfo::id, DicStatic::m_forklifts, "forklift");
    step2Forklifts =
        WrapKnown<ForkliftModel>(info_->step2Forklifts, &ForkliftInfo::id, DicStatic::m_forklifts, "forklift");
    step5Forklifts =
        WrapKnown<ForkliftModel>(info_->step5Forklifts, &ForkliftInfo::id, DicStatic::m_forklifts, "forklift");
    step6Forklifts =
        WrapKnown<ForkliftModel>(info_->step6Forklifts, &ForkliftInfo::id, DicStatic::m_forklifts, "forklift");
    transportTrucks = WrapRecords<TransportTruckModel>(info_->transportTrucks);
    quellanFields =
        WrapKnown<QuellanFieldModel>(info_->quellanFields, &QuellanFieldInfo::id, DicStatic::m_fields, "field");
    centerMachine = std::make_shared<CenterMachineModel>(info_->centerMachineInfo);
    warehouseProps_ = PropModel::Info2Model(info_->propsInWarehouse);
    // An order is saved with the good that it asks for; one without can be neither shown nor delivered.
    std::erase_if(info_->currentOrders, [](const auto& order) { return !order->TargetProp; });
    // The erase above works on the record itself, so a dropped order leaves the save as well, and
    // models and records stay in step.
    orderModels_ = OrderModel::Info2Model(info_->currentOrders);
    if (GetChapterType() == eChapterType::Village) BuildVillageHouses();
    // Kept as a member because GetUnlockCostProps hands out a reference.
    costProps_ = AsProps(GetUnlockCost());
}

// The scene binds its houses by position, so saved houses keep their places and new ones follow.
void ChapterModel::BuildVillageHouses() {
    // In a village, UnlockedMachineId lists house ids.
    const auto standsHere = [&](int id) { return std::ranges::count(data_->UnlockedMachineId, id) > 0; };
    auto& houses = info_->VillageHouses;
    // A saved house that the chapter's row doesn't list loses its record, and its progress with
    // it.
    std::erase_if(houses, [&](const auto& house) { return !standsHere(house->Id); });
    for (const auto& row : DicStatic::GetAllVillageHouses()) {
        // With ids 1, 2 and 3 listed and 3, 1 and 9 saved, 9 goes, 3 and 1 keep their places and 2
        // is added at the end.
        if (!standsHere(row->Id) || FirstWith(houses, &VillageHouseInfo::Id, row->Id)) continue;
        houses.push_back(NewRecord<VillageHouseInfo>());
        houses.back()->Id = row->Id;
    }
    villageHouses = WrapRecords<VillageHouseModel>(houses);
}

void ChapterModel::UnlockChapter(const std::shared_ptr<ChapterInfo>& from) {
    SetUnlock(true);
    info_->propsInWarehouse = from->propsInWarehouse;
    // Wraps the stock that was just taken over; without this GetWareHousePropInfos would still
    // give the old one. Every other model is made anew too, so pointers taken before the call are
    // out of date.
    UpdateInfo(info_);
}

void ChapterModel::ClearAll() {
    info_->InitOtherDefault();
    // The record has new sub-records now; the old models would write progress where no save looks.
    UpdateInfo(info_);
}

int ChapterModel::GetId() const { return data_->Id; }
int ChapterModel::GetChapterOrder() const { return data_->Order; }
eChapterType ChapterModel::GetChapterType() const { return static_cast<eChapterType>(data_->ChapterType); }
ThemeType ChapterModel::GetThemeType() const { return static_cast<ThemeType>(data_->Theme); }
const std::string& ChapterModel::GetDisplayName() const { return data_->DisplayName; }
const std::string& ChapterModel::GetSceneInfo() const { return data_->SceneInfo; }
const std::string& ChapterModel::GetSceneName() const { return data_->SceneName; }

// The argument decides, not the chapter's own state: "farm" becomes "farm_dis" when it is false.
std::string ChapterModel::GetChapterIcon(bool isUnlocked) const {
    return isUnlocked ? data_->ChapterIcon : data_->ChapterIcon + "_dis";
}

float ChapterModel::GetIncomePlus() const { return data_->K; }
BigInt ChapterModel::GetSceneInitCoin() const { return TableText::Amount(data_->InitCoin); }
int ChapterModel::GetManagerId() const { return data_->ManagerId; }
int ChapterModel::GetChestId() const { return data_->ChestId; }
int ChapterModel::GetMinAutoLv() const { return data_->MinAutoLv; }
const std::vector<int>& ChapterModel::GetUnlockedMachineIds() const { return data_->UnlockedMachineId; }
int ChapterModel::GetCanUnlockWashMachineNum() const { return data_->CanUnlcokWashMachineNum; }
int ChapterModel::GetCanUnlockMachineNum() const { return data_->CanUnlcokMachineNum; }
CostRes ChapterModel::GetUnlockCost() const { return CostRes(data_->UnlockCost); }

bool ChapterModel::IsUnlocked() const { return info_->isUnlocked; }

void ChapterModel::SetUnlock(bool unlocked) {
    info_->isUnlocked = unlocked;
    // Written only while empty, so locking a chapter and opening it again keeps the first time.
    if (unlocked && info_->OpenTime.empty()) info_->OpenTime = TimeUtils::GetDateTimeStr();
}

const std::string& ChapterModel::GetOpenTime() const { return info_->OpenTime; }
bool ChapterModel::CanGetReward() const { return info_->GetReward; }
void ChapterModel::SetGetReward(bool taken) { info_->GetReward = taken; }
const std::string& ChapterModel::GetLastLeaveTime() const { return info_->LastLeaveChapterTime; }
void ChapterModel::SetLastLeaveTime(std::string time) { info_->LastLeaveChapterTime = std::move(time); }
void ChapterModel::RecordLastLeaveTime() { SetLastLeaveTime(TimeUtils::GetDateTimeStr()); }

BigInt ChapterModel::GetMoney() const { return info_->GetMoney(); }

// The record changes before the events go out, so a listener that calls GetMoney gets the new
// amount. Both events are raised even when the amount is the same as before.
void ChapterModel::SetMoney(const BigInt& money, bool needTween) {
    info_->SetMoney(money);
    EvtDispatcher::Trigger(Events::OnCurrencyChange, {Const::Money, needTween});
    EvtDispatcher::Trigger(Events::UpdateChristmasMission);
}

BigInt ChapterModel::GetSumIncome() const { return info_->GetSumIncome(); }
void ChapterModel::SetSumIncome(const BigInt& earned) { info_->SetSumIncome(earned); }

void ChapterModel::SetWareHousePropInfos(PropList props) {
    // The records must be taken before the move on the next line empties the list.
    info_->propsInWarehouse = PropModel::Model2Info(props);
    warehouseProps_ = std::move(props);
    EvtDispatcher::Trigger(Events::OnWareHousePileNumChange, {warehouseProps_});
}

void ChapterModel::SetCurrentOrders(const ModelList<OrderModel>& orders) {
    // Collected in full before anything is replaced, because `orders` may be the very list that
    // GetCurrentOrders returned. The models passed in are not kept: afterwards, fetch the orders
    // again.
    Records<OrderInfo> records;
    for (const auto& order : orders) records.push_back(order->GetInfo());
    info_->currentOrders = std::move(records);
    orderModels_ = OrderModel::Info2Model(info_->currentOrders);
}

std::shared_ptr<MachineModel> ChapterModel::GetMachineModelById(int id) const {
    auto machine = FirstWith(machines, &MachineModel::GetId, id);
    if (!machine) Log::Error(fmt::format("Wrong id:{}", id));
    return machine;
}

// The line and the type together pick the machine; the first match wins. Unlike
// GetMachineModelById, a miss gives null without a log entry, so it suits asking whether a line
// has such a machine.
std::shared_ptr<MachineModel> ChapterModel::GetMachineModelByIdAndType(int lineId, eMachineType type) const {
    return FirstWhere(machines, [&](const MachineModel& machine) {
        return machine.GetPositionId() == lineId && machine.GetMachineType() == type;
    });
}

// Gives a new list of the same shared models, so changing a forklift changes the chapter, while
// changing the list does not.
ModelList<ForkliftModel> ChapterModel::GetForkliftModelsByForkliftId(int kind) const {
    switch (kind) {
        case ForkliftKind::ToWashers: return step1Forklifts;
        case ForkliftKind::ToLines: return step2Forklifts;
        case ForkliftKind::FirstWarehouse: return step5Forklifts;
        case ForkliftKind::SecondWarehouse: return step6Forklifts;
        // This forklift belongs to the player's supermarket, not to the chapter, so setting its
        // level or unlocking it through any chapter reaches the same one.
        case ForkliftKind::Supermarket: return {DataStatic::player->SMModel()->GetForkliftModel()};
        default: return {};
    }
}

// The first stands for its kind, which is enough for the level because all of them share it. It
// says nothing about how many are unlocked.
std::shared_ptr<ForkliftModel> ChapterModel::GetForkliftModelByForkliftId(int kind) const {
    const auto forklifts = GetForkliftModelsByForkliftId(kind);
    return forklifts.empty() ? nullptr : forklifts.front();
}

int ChapterModel::GetForkliftNumByForkliftId(int kind) const {
    const auto forklifts = GetForkliftModelsByForkliftId(kind);
    // 0 means that there are forklifts but none is open yet; -1 means that the list itself is
    // empty.
    return forklifts.empty() ? -1 : CountUnlocked(forklifts);
}

void ChapterModel::SetForkliftLvByForkliftId(int kind, int lv) {
    // Locked ones get the level too, so one that is unlocked later already matches the rest.
    for (const auto& forklift : GetForkliftModelsByForkliftId(kind)) forklift->SetLv(lv);
}

void ChapterModel::AddForkliftByForkliftId(int kind) {
    const auto forklift = FirstLocked(GetForkliftModelsByForkliftId(kind));
    // With none left to unlock, no event is raised either.
    if (!forklift) return;
    forklift->Unlock();
    EvtDispatcher::Trigger(Events::OnForkliftNumChange);
}

int ChapterModel::GetTransportTruckNum() const { return CountUnlocked(transportTrucks); }
int ChapterModel::GetTransportMaxNum() const { return data_->MaxNum; }

// The first truck has the starter price. After that the growth is added to the base, not
// multiplied with it: with AddCost 100 and AddCostPlus 2, owning three gives 100 + 2^3 = 108.
BigInt ChapterModel::GetTransportExpansionCost(int owned) const {
    if (owned == 0) return kStarterPrice;
    return data_->AddCost + BigInt::FromDouble(Power(static_cast<float>(data_->AddCostPlus), owned));
}

void ChapterModel::AddTransportTrucks() {
    const auto truck = FirstLocked(transportTrucks);
    if (!truck) return;
    truck->SetUnlocked(true);
    // Counted after the unlock, so 1 means that this was the first truck. The chapter must have at
    // least one field then, since at() throws on an empty list. No event is raised here, unlike
    // for forklifts.
    if (GetTransportTruckNum() == 1) quellanFields.at(0)->SetUnlocked(true);
}

std::shared_ptr<QuellanFieldModel> ChapterModel::GetQuellanFieldById(int id) const {
    return FirstWith(quellanFields, &QuellanFieldModel::GetId, id);
}

// An unknown id gives -1 and not 0, so test for it before using the result as a price.
BigInt ChapterModel::GetQuellanfielUnlockPriceById(int id) const {
    const auto field = GetQuellanFieldById(id);
    return field ? field->GetUnlockPrice() : BigInt(-1);
}

// An unknown id is passed over in silence.
void ChapterModel::UnLockQuellanfieldById(int id) {
    if (const auto field = GetQuellanFieldById(id)) field->SetUnlocked(true);
}

std::shared_ptr<VillageHouseModel> ChapterModel::GetVillageHouseById(int id) const {
    return FirstWith(villageHouses, &VillageHouseModel::GetId, id);
}

float ChapterModel::GetHousePlusBySkillType(SkillType type, std::optional<int> positionId) const {
    // Bonuses are added up, not multiplied: two matching houses with 0.1 and 0.2 give a factor of
    // 1.3, or a discount of 0.3 for AllUpCostDescrease. With no match the start value comes back,
    // which changes nothing when it is used as a factor or a discount.
    float bonus = type == SkillType::AllUpCostDescrease ? 0 : 1;
    for (const auto& house : villageHouses) {
        const SkillModel& skill = *house->GetSkill();
        // Without a position, houses of every line count. Each house must have a skill, as it is
        // read without a null test.
        if (skill.SkillType() == type && (!positionId || skill.ExtParam() == *positionId)) {
            bonus += house->GetHousePlus();
        }
    }
    return bonus;
}

// Sums HouseAwayIncome_h, so each house's owner bonus is already in the total and must not be
// applied again.
BigInt ChapterModel::GetAllVillageHouseIncome(bool openOnly) const {
    BigInt income;
    for (const auto& house : villageHouses) {
        if (openOnly && !house->IsOpen()) continue;
        income += HouseAwayIncome_h(house);
    }
    return income;
}

// Looks up the manager who owns the house and that manager's VillageHouseIncomUp skill, read at
// the skill's current level. Without a manager or without that skill the factor is 1, so the
// income stays as it is.
float ChapterModel::HouseOwnerFactor(const std::shared_ptr<VillageHouseModel>& house) {
    const auto manager = DataStatic::player->GetManagerByVillageHouse(house);
    if (!manager) return 1;
    const auto skill = FirstWith(manager->GetSkills(), &SkillModel::SkillType, SkillType::VillageHouseIncomUp);
    return skill ? skill->GetParam(skill->Lv()) : 1;
}

// An hourly income of 200 with an owner factor of 1.5 pays 300.
BigInt ChapterModel::HouseAwayIncome_h(const std::shared_ptr<VillageHouseModel>& house) {
    return NumberUtils::Mutifloat(house->GetIncome_h(), HouseOwnerFactor(house));
}
