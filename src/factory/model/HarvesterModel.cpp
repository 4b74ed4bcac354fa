#include "factory/model/HarvesterModel.h"

#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "save/ChapterInfo.h"

HarvesterModel::HarvesterModel(std::shared_ptr<HarvesterInfo> info)
    : info_(std::move(info)), data_(DicStatic::GetHarvesterDataById(info_->id)) {}

int HarvesterModel::GetId() const { return info_->id; }
int HarvesterModel::GetLv() const { return info_->lv; }
void HarvesterModel::SetLv(int lv) { info_->lv = lv; }
float HarvesterModel::GetFillSec() const { return data_->fillSec; }

BigInt HarvesterModel::GetCurrentLvIncome() const { return Grown(data_->Income, data_->IncomePlus, GetLv()); }

BigInt HarvesterModel::GetCurrentLvIncomePerMin() const { return HarvesterIncomePerMin(*data_, GetLv()); }

BigInt HarvesterModel::GetCurrentLvIncomeCost() const {
    return Grown(data_->IncomeCost, data_->IncomeCostPlus, GetLv());
}
