/*
 * Joins a blueprint's saved grade, the order data for its house and the pieces held by that house.
 * SetGrade keeps the saved grade and the order in step, while barshProps_ is a copy of the piece
 * counts that goes stale until UpdateBarsh runs. The unlock tests read the house and the player
 * directly.
 */
#include "features/construction/model/BlueprintModel.h"

#include "data/Const.h"
#include "data/TableText.h"
#include "factory/model/ChapterModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/localization/Localize.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

/// "Chapter_n": that chapter has been opened. "Order_n": that many houses have been claimed.
struct UnlockRule {
    explicit UnlockRule(std::string_view text)
        : needsChapter(text.starts_with("Chapter")), needsOrders(text.starts_with("Order")) {
        // "Order_5" gives 5. A text with neither prefix is not parsed and keeps 0, but one with a
        // prefix needs a part after the underscore, or `at` throws.
        if (needsChapter || needsOrders) number = TableText::Int(TableText::Entries(text, '_').at(1));
    }

    std::shared_ptr<ChapterModel> Chapter() const {
        return needsChapter ? DataStatic::player->GetChapterModelByIndex(number) : nullptr;
    }

    bool needsChapter;
    bool needsOrders;
    int number = 0;
};

int HousesClaimed() { return ConstructionManager::Inst().GetCompOrderNum(); }

}  // namespace

BlueprintModel::BlueprintModel(std::shared_ptr<BlueprintInfo> info)
    : info_(std::move(info)),
      order_(info_->Id, info_->Grade),
      house_(DataStatic::player->GetVillageHouseById(info_->Id)) {
    // One list per grade, in order, so the position in costProps_ is the grade being left.
    for (const std::string_view grade : TableText::Entries(order_.GetCost(), ';')) {
        costProps_.push_back(PropModel::ParseList(grade, ','));
    }
    UpdateBarsh();
}

void BlueprintModel::SetGrade(int grade) {
    info_->Grade = grade;
    order_.SetLV(grade);
    order_.UpdateSkill();
}

const PropList& BlueprintModel::GetCostProps(int grade) const {
    // With three lists, grade 2 pays the last and grade 3 falls back to list 0.
    return costProps_.at(grade < std::ssize(costProps_) ? grade : 0);
}

void BlueprintModel::UpdateBarsh() {
    barshProps_.clear();
    for (const int id : TableText::Ints(order_.GetBarshIds(), ',')) {
        const PropPtr piece = barshProps_.emplace_back(PropModel::New(id, 0));
        // The quality of a piece serves as its slot number in the house.
        if (house_) piece->SetPropNum(house_->GetHouseDebris(piece->GetQuality()));
    }
}

int BlueprintModel::GetBrashNum() const {
    if (!house_) return 0;
    // Counts filled slots, not pieces: 5, 0 and 2 held make 2.
    return static_cast<int>(std::ranges::count_if(house_->GetAllHouseDebris(), [](int held) { return held > 0; }));
}

int BlueprintModel::MaxBrashNum() { return Const::MaxBrashNum; }

bool BlueprintModel::CanUpgrade() const {
    return CanUnlock() && DataStatic::player->HasEnoughProps(GetCostProps(GetGrade()));
}

void BlueprintModel::ConsumableHouseDebris(int num) {
    if (!house_) return;
    for (int slot = 1; slot <= MaxBrashNum(); ++slot) {
        const int held = house_->GetHouseDebris(slot);
        // Slots count from 1. For a `num` of 2, a slot with 5 drops to 3 and a slot with 1 stays
        // as it is.
        if (held >= num) house_->SetHouseDebris(slot, held - num);
    }
}

bool BlueprintModel::CanGetBluePrint() const {
    const UnlockRule rule(GetUnlockStr());
    // An unknown chapter falls through to the next line and yields false, as does a rule with
    // neither prefix.
    if (const auto chapter = rule.Chapter()) return !chapter->GetOpenTime().empty();
    return rule.needsOrders && HousesClaimed() >= rule.number;
}

std::string BlueprintModel::GetLockedDesc() const {
    const UnlockRule rule(GetUnlockStr());
    if (const auto chapter = rule.Chapter()) return Localize("BluePrint_Locked1", Localize(chapter->GetDisplayName()));
    if (rule.needsOrders) return Localize("BluePrint_Locked2", fmt::format("{}/{}", HousesClaimed(), rule.number));
    return "";
}
