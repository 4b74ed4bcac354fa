#pragma once

#include <cmath>

#include "data/DicStatic.h"
#include "factory/model/SkillModel.h"
#include "framework/utils/NumberUtils.h"
#include "save/ChapterInfo.h"

/// TODO(unbuilt): one village house. Only what the player and chapter models use is here.
class VillageHouseModel {
public:
    static constexpr int MAX_LEVEL = 4;

    explicit VillageHouseModel(std::shared_ptr<VillageHouseInfo> info)
        : info_(std::move(info)),
          data_(DicStatic::GetVillageHouseDataById(info_->Id)),
          skill_(std::make_shared<SkillModel>(data_->SkillId, info_->Lv, MAX_LEVEL)) {}

    int GetId() const { return info_->Id; }
    const std::shared_ptr<SkillModel>& GetSkill() const { return skill_; }
    float GetHousePlus() const { return info_->IsUnlock ? skill_->GetParam(info_->Lv) : 0; }
    BigInt GetIncome_h() const { return NumberUtils::Mutifloat(1, std::nearbyint(data_->Income * 60 * 60 * 10) / 10); }
    int GetExp() const { return info_->Exp; }
    void SetExp(int exp) { info_->Exp = exp; }
    int GetHouseDebris(int slot) { return Debris(slot); }
    void SetHouseDebris(int slot, int count) { Debris(slot) = count; }

private:
    int& Debris(int slot) {
        if (info_->HouseDebris.size() < 9) info_->HouseDebris.resize(9);
        return info_->HouseDebris.at(slot - 1);
    }

    std::shared_ptr<VillageHouseInfo> info_;
    std::shared_ptr<const VillageHouseData> data_;
    std::shared_ptr<SkillModel> skill_;
};
