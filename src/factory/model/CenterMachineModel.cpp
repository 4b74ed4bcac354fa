/*
 * Joins a center machine's saved record with its table row: levels and pile counts are read from
 * and written to the record, while base prices, growth and limits come from the table. The
 * GetCurrentLv methods combine the two and keep nothing, so a level that was just set shows in the
 * next price.
 */
#include "factory/model/CenterMachineModel.h"

#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "framework/utils/AppUtils.h"
#include "save/ChapterInfo.h"

namespace {

constexpr int kLastStarterCaseLv = 1;

}  // namespace

// The row is looked up through info_, so info_ must stay declared before data_, and the record
// passed in must not be null.
CenterMachineModel::CenterMachineModel(std::shared_ptr<CenterMachineInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetCenterMachineById(info_->id)) {}

int CenterMachineModel::GetId() const { return info_->id; }

int CenterMachineModel::GetIncomeLv() const { return info_->incomeLv; }
void CenterMachineModel::SetIncomeLv(int lv) { info_->incomeLv = lv; }
int CenterMachineModel::GetMaxInComeLv() const { return data_->MaxIncomeLv; }
float CenterMachineModel::GetIncome() const { return AppUtils::ToSingle(data_->Income); }
float CenterMachineModel::GetIncomePlus() const { return data_->IncomePlus; }

BigInt CenterMachineModel::GetCurrentLvIncome(float factor) const {
    return CentreIncome(GetIncome(), *data_, GetIncomeLv(), factor);
}

BigInt CenterMachineModel::GetIncomeCost() const { return TableText::Amount(data_->IncomeCost); }
float CenterMachineModel::GetIncomeCostPlus() const { return data_->IncomeCostPlus; }

// Grows from the table price at every level; there is no starter price here, unlike for cases.
BigInt CenterMachineModel::GetCurrentLvIncomeCost() const {
    return Grown(data_->IncomeCost, data_->IncomeCostPlus, GetIncomeLv());
}

int CenterMachineModel::GetCaseNumLv() const { return info_->caseNumLv; }
void CenterMachineModel::SetCaseNumLv(int lv) { info_->caseNumLv = lv; }
int CenterMachineModel::GetMaxCaseNum() const { return data_->MaxNum; }
int CenterMachineModel::GetCasePerTruck() const { return data_->CasePerTruck; }
BigInt CenterMachineModel::GetCasePerTruckCost() const { return TableText::Amount(data_->CasePerTruckCost); }
float CenterMachineModel::GetCasePerTruckCostPlus() const { return data_->CasePerTruckCostPlus; }

BigInt CenterMachineModel::GetCurrentLvCasePerTruckCost() const {
    // Levels 0 and 1 pay the starter price; from level 2 on the table price grows with the level.
    if (GetCaseNumLv() <= kLastStarterCaseLv) return kStarterPrice;
    return Grown(data_->CasePerTruckCost, data_->CasePerTruckCostPlus, GetCaseNumLv());
}

std::vector<int>& CenterMachineModel::GetFactoryNum() {
    // Only ever lengthens the list, so counts already saved stay and new piles start at 0. The
    // caller gets the record's own vector, not a copy.
    if (info_->factoryNum.size() < CenterMachineInfo::kPiles) info_->factoryNum.resize(CenterMachineInfo::kPiles);
    return info_->factoryNum;
}
