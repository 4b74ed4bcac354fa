/*
 * Joins a harvester's saved level with its table row to give its fill time, income and upgrade
 * cost. The row is found once, at construction, while the level is read from the shared record at
 * each call, so a change shows at once.
 */
#include "factory/model/HarvesterModel.h"

#include <algorithm>

#include "data/DicStatic.h"
#include "factory/model/Levels.h"
#include "factory/model/ModelList.h"
#include "save/ChapterInfo.h"

namespace {

/// A harvester whose row the tables lack works on a blank one, and is told of once.
std::shared_ptr<HarvesterData> RowOf(int id) {
    const auto& rows = DicStatic::GetAllHarvesters();
    // The list is searched first, so the lookup by id runs only for a row that exists.
    if (std::ranges::any_of(rows, [id](const auto& row) { return row->Id == id; })) {
        NoteRowInTheTables("harvester", id);
        return DicStatic::GetHarvesterDataById(id);
    }
    TellOfRowTheTablesLack("harvester", id);
    // Thanks to the blank row data_ is not null here, and the getters can read it unchecked.
    return std::make_shared<HarvesterData>();
}

}  // namespace

HarvesterModel::HarvesterModel(std::shared_ptr<HarvesterInfo> info) : info_(std::move(info)), data_(RowOf(info_->id)) {}

int HarvesterModel::GetId() const { return info_->id; }
int HarvesterModel::GetLv() const { return info_->lv; }
void HarvesterModel::SetLv(int lv) { info_->lv = lv; }
float HarvesterModel::GetFillSec() const { return data_->fillSec; }

BigInt HarvesterModel::GetCurrentLvIncome() const { return Grown(data_->Income, data_->IncomePlus, GetLv()); }

// At 0.5 truckloads a minute, an income of 200 a truck is shown as 100.
BigInt HarvesterModel::GetCurrentLvIncomePerMin() const { return HarvesterIncomePerMin(*data_, GetLv()); }

BigInt HarvesterModel::GetCurrentLvIncomeCost() const {
    return Grown(data_->IncomeCost, data_->IncomeCostPlus, GetLv());
}
