/*
 * Holds the yard's models over one save record and keeps the two in step. The constructor wraps
 * what the record stores, except the blueprints, which stay empty until UpdateBlueprintInfo or the
 * setter fills them. The list setters write the record and the models together. Capacity limits,
 * build cost and build time are derived from constants and the skill bonuses of the village.
 */
#include "features/construction/model/ConstructionModel.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/SkillModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/village/model/VillageChapterManager.h"
#include "player/PropModel.h"

namespace {

float YardBonus(SkillType type) { return VillageChapterManager::Inst().GetConstructionPlusBySkillType(type); }

/// The names of the last two are crossed, and the skill table is written to match.
SkillType CapacitySkillOf(int material) {
    switch (material) {
        case Const::Starch: return SkillType::StarchCapacity;
        case Const::Paint: return SkillType::BoardCapacity;
        default: return SkillType::PaintCapacity;
    }
}

template <class Model>
auto RecordsOf(const ModelList<Model>& models) {
    // The front() here is never run, since decltype only reads its type, so an empty list is fine.
    // The reference that GetInfo returns is stripped to get a type the vector can store.
    std::vector<std::remove_cvref_t<decltype(models.front()->GetInfo())>> records;
    for (const auto& model : models) records.push_back(model->GetInfo());
    return records;
}

}  // namespace

// The other members read through info_, which works because it is declared first in the class and
// so is set first.
ConstructionModel::ConstructionModel(std::shared_ptr<ConstructionInfo> info)
    : info_(std::move(info)),
      propCapacitys_(PropModel::Info2Model(info_->PropCapacity)),
      forkliftModel_(std::make_shared<ForkliftModel>(info_->forkliftInfo)),
      orderModels_(WrapKnown<ConstructionOrderModel>(info_->OrderInfos, &ConstructionOrderInfo::HouseId,
                                                     DicStatic::GetConstructOrders(), "construction order for house")) {
}

void ConstructionModel::SetOrderModels(ModelList<ConstructionOrderModel> orders) {
    // The records must be collected before the move, which would leave no models to read them
    // from.
    info_->OrderInfos = RecordsOf(orders);
    orderModels_ = std::move(orders);
}

void ConstructionModel::SetBlueprintModels(ModelList<BlueprintModel> blueprints) {
    info_->BlueprintInfos = RecordsOf(blueprints);
    blueprintModels_ = std::move(blueprints);
}

void ConstructionModel::UpdateBlueprintInfo() {
    auto& records = info_->BlueprintInfos;
    // Null records go first, because the search below reads the Id of each record it passes.
    std::erase(records, nullptr);
    const auto& houses = DicStatic::GetConstructOrders();
    for (const auto& house : houses) {
        // A house that already has a record keeps it, and with it the progress stored there.
        if (std::ranges::find(records, house->Id, &BlueprintInfo::Id) != records.end()) continue;
        const auto record = std::make_shared<BlueprintInfo>();
        record->Id = house->Id;
        records.push_back(record);
    }
    blueprintModels_ = WrapKnown<BlueprintModel>(records, &BlueprintInfo::Id, houses, "blueprint");
}

std::shared_ptr<BlueprintModel> ConstructionModel::GetBlueprintModel(int houseId) const {
    return FirstWith(blueprintModels_, &BlueprintModel::GetId, houseId);
}

std::vector<int> ConstructionModel::GetUnlockVillages() const {
    std::vector<int> ids;
    for (const auto& blueprint : blueprintModels_) {
        if (blueprint->GetGrade() > 0) ids.push_back(blueprint->GetId());
    }
    return ids;
}

void ConstructionModel::SetCapacity(PropList materials) {
    info_->PropCapacity = PropModel::Model2Info(materials);
    propCapacitys_ = std::move(materials);
}

PropList ConstructionModel::GetCapacityMax() {
    PropList caps = PropModel::ParseList(Const::ConstructionCapacityStr, ',');
    for (const PropPtr& cap : caps) {
        // The cast drops the fraction of the bonus: 12.8 adds 12.
        cap->SetPropNum(cap->GetPropNum() + static_cast<int>(YardBonus(CapacitySkillOf(cap->GetPropId()))));
    }
    return caps;
}

// Cost and time are looked up by stage alone; buildType has no part in them. The speed bonus is a
// divisor, so 600 seconds at a bonus of 1.5 become 400.
ConstructionBuildModel::ConstructionBuildModel(ConstructionStage stage, UnlockStage buildType)
    : stage_(stage),
      buildType_(buildType),
      costProp_(PropModel::New(Const::VillageUnlockCost.at(static_cast<std::size_t>(stage)))),
      buildTime_(static_cast<float>(Const::VillageUnlockTime.at(static_cast<std::size_t>(stage))) /
                 YardBonus(SkillType::ConstructionSpeed)) {}
