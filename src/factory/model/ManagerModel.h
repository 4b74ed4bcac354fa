#pragma once

#include "data/Kinds.h"
#include "factory/model/CostRes.h"
#include "factory/model/ModelList.h"
#include "factory/model/SkillModel.h"

struct ManagerData;
struct ManagerInfo;

QUELLAN_ENUM(eManagerType, Wash, Cut, Fry, Pack, Transport, Warehouse, Selling, Supermarket, Village, Construction);

/// The special talent of each sales manager and of the supermarket's.
QUELLAN_ENUM(eAdvancedModel, None, StarPer, OrderCDSub, OrderPropNumAdd, OrderRewardPer, AcceptTimeAdd,
             ConstructionPointsSubCd);

/// A manager: hired with a first card, levelled with more, and improving one post with their skills. Its events carry
/// a `std::shared_ptr<ManagerModel>`.
class ManagerModel : public std::enable_shared_from_this<ManagerModel> {
public:
    explicit ManagerModel(std::shared_ptr<ManagerInfo> info);

    int GetId() const;
    const std::string& GetName() const;
    /// The rarity, from 0 to 2.
    int GetStar() const;
    /// The colour word of a rarity, as sprite names use it.
    static std::string GetStarStr(int star);
    eManagerType GetManagerType() const;
    /// None unless they run a machine.
    eMachineType GetMachineType() const;
    /// The line, slot or house that they serve.
    int GetPositionId() const;
    eAdvancedModel GetManagerAdvModel() const;

    // Sprite names.
    std::string GetCard() const;
    std::string GetCardDis() const;
    std::string GetCardDisShadow() const;

    bool IsUnlocked() const { return GetusedCardNum() > 0; }
    int GetusedCardNum() const;
    /// The first card used raises OnUnlockManager, then OnRefreshMgrCard.
    void SetUsedCardNum(int cards);
    int GetUnusedCardNum() const;
    void SetUnusedCardNum(int cards);

    int GetLv() const;
    /// A change carries over to the skills and raises OnManagerLvChange.
    void SetLv(int lv);
    /// The cards and the order coins that leaving level `lv` takes.
    int GetUpgradeCard(int lv) const;
    CostRes GetUpgradeCost(int lv) const;
    int GetCurrentUpgradeCard() const { return GetUpgradeCard(GetLv()); }
    CostRes GetCurrentUpgradeCost() const { return GetUpgradeCost(GetLv()); }

    bool IsAutoOrder() const;
    void SetAutoOrder(bool on);

    const ModelList<SkillModel>& GetSkills() const { return skills_; }
    const ModelList<SkillModel>& GetAdvSkills() const { return advSkills_; }
    /// 0 without such a skill. Whether the manager is hired is for the caller to ask.
    float GetParamBySkillType(SkillType type, int lv) const;
    float GetAdvParamBySkillType(SkillType type, int lv) const;

    float GetAddPlusByLv(int lv) const { return GetParamBySkillType(SkillType::Outputplus, lv); }
    float GetSpdPlusByLv(int lv) const { return GetParamBySkillType(SkillType::SpeedPlus, lv); }
    float GetOrderGap(int lv) const { return GetParamBySkillType(SkillType::OrderGap, lv); }
    int GetWareHouseByLv(int lv) const { return WholeParam(SkillType::WarehouseCapacity, lv); }
    int GetAutoOrder(int lv) const { return WholeParam(SkillType::OrderNum, lv); }
    int GetCapacity(int lv) const { return WholeParam(SkillType::ForkliftCapacity, lv); }
    int GetAdvancedProperties(SkillType type, int lv) const {
        return static_cast<int>(GetAdvParamBySkillType(type, lv));
    }

    float GetCurrentAddPlus() const { return GetAddPlusByLv(GetLv()); }
    float GetCurrentSpdPlus() const { return GetSpdPlusByLv(GetLv()); }
    float GetCurrentOrderGap() const { return GetOrderGap(GetLv()); }
    int GetCurrentWareHouse() const { return GetWareHouseByLv(GetLv()); }
    int GetCurrentAutoOrder() const { return GetAutoOrder(GetLv()); }
    int GetCurrentCapacity() const { return GetCapacity(GetLv()); }
    int GetCurrentLvAdvancedProperties(SkillType type) const { return GetAdvancedProperties(type, GetLv()); }

private:
    int WholeParam(SkillType type, int lv) const { return static_cast<int>(GetParamBySkillType(type, lv)); }

    std::shared_ptr<ManagerInfo> info_;
    std::shared_ptr<const ManagerData> data_;
    ModelList<SkillModel> skills_;
    ModelList<SkillModel> advSkills_;
};

/// Managers of one type, shown as a group.
struct ManagerMusterModel {
    explicit ManagerMusterModel(std::shared_ptr<ManagerModel> manager)
        : ManagerMusterModel(ModelList<ManagerModel>{std::move(manager)}) {}
    /// Throws for an empty list.
    explicit ManagerMusterModel(ModelList<ManagerModel> managers)
        : ManagerType(managers.at(0)->GetManagerType()), Managers(std::move(managers)) {}

    eManagerType ManagerType;
    ModelList<ManagerModel> Managers;
};
