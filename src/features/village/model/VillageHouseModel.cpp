/*
 * Joins a house's saved record with its row of table data. Progress is written straight to the
 * record, while the skill holds a second copy of the level that SetLv keeps equal; income and
 * prices come from the table.
 */
#include "features/village/model/VillageHouseModel.h"

#include <cmath>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Format.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/utils/NumberUtils.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kMinutesPerHour = 60;

}  // namespace

// Members are set up in the order the class declares them, so data_ can read info_ and the rest
// can read data_. CostExp needs a price for each level from 0 to 3, since CanUpgrade looks those
// up.
VillageHouseModel::VillageHouseModel(std::shared_ptr<VillageHouseInfo> info)
    : info_(std::move(info)),
      data_(DicStatic::GetVillageHouseDataById(info_->Id)),
      skill_(std::make_shared<SkillModel>(data_->SkillId, info_->Lv, MAX_LEVEL)),
      upgradeCost_(TableText::Ints(data_->CostExp, ',')) {}

int VillageHouseModel::GetChapterId() const { return data_->ChapterId; }
const std::string& VillageHouseModel::GetName() const { return data_->NameKey; }
const std::string& VillageHouseModel::GetHouseIcon() const { return data_->Icon; }
std::string VillageHouseModel::ReportedName() const { return Format("Village_House{0}", GetId()); }

void VillageHouseModel::SetCanUnlock(bool built) {
    info_->CanUnlock = built;
    EvtDispatcher::Trigger(Events::RefreshVillageHouseMesh);
}

void VillageHouseModel::SetIsUnlock(bool unlocked) {
    info_->IsUnlock = unlocked;
    Mgr::analyMgr->Event(Format(Const::Unlock, ReportedName()));
    EvtDispatcher::Trigger(Events::RefreshVillageHouseMesh);
}

void VillageHouseModel::SetLv(int lv) {
    info_->Lv = lv;
    skill_->SetLv(lv);
    if (lv > 0) Mgr::analyMgr->Event(Format(Const::LVL, ReportedName()), ToText(lv));
}

void VillageHouseModel::Upgrade() {
    if (!CanUpgrade()) return;
    // Paid before the level rises, because the price belongs to the level being left: 70 held
    // against a price of 50 leaves 20.
    SetExp(GetExp() - GetUpgradeCost(GetLv()));
    SetLv(GetLv() + 1);
}

BigInt VillageHouseModel::GetIncome() const {
    // Part of a coin counts as a whole one: 0.25 a second over 10 seconds is 2.5, which gives 3.
    return NumberUtils::Mutifloat(1, std::ceil(data_->Income * data_->Interval));
}

BigInt VillageHouseModel::GetIncome_h() const {
    // Rounded to a tenth first, so that 179.99999 is not cut to 179.
    const float hourly = data_->Income * kSecondsPerMinute * kMinutesPerHour;
    return NumberUtils::Mutifloat(1, std::nearbyint(hourly * 10) / 10);
}

float VillageHouseModel::GetIncomeInterval_s() const { return data_->Interval; }
float VillageHouseModel::GetIncomeInterval_m() const { return data_->Interval / kSecondsPerMinute; }

std::vector<int>& VillageHouseModel::GetAllHouseDebris() {
    // Fills a shorter list up with zeros, so that a new slot reads as none held; the reference
    // gives access to the record itself.
    if (std::ssize(info_->HouseDebris) < Const::MaxBrashNum) info_->HouseDebris.resize(Const::MaxBrashNum);
    return info_->HouseDebris;
}
