#pragma once

#include "factory/model/CostRes.h"
#include "factory/model/ModelList.h"
#include "factory/model/SkillModel.h"
#include "features/workshop/model/ItemModel.h"

struct WorkShopItemData;
struct WorkShopItemInfo;

/// Gadgets, souvenirs and skins are built and then owned; the other two are used up as they are bought.
QUELLAN_ENUM(WorkItemType, FactionItem = 1, Souvenir, Gem, SpecialBox, Skin);
/// Being built; on sale or idle; built and waiting to be collected.
QUELLAN_ENUM(WorkItemStage, Upgrading, Nomarl, UpgradeEnd);

/// One workshop item over its saved record: either an offer, whose level is the one that it leads to, or an entry of
/// the player's collection, whose level is the one owned.
class WorkShopItemModel {
public:
    /// Throws when the tables do not know the item.
    explicit WorkShopItemModel(std::shared_ptr<WorkShopItemInfo> info);

    const std::shared_ptr<WorkShopItemInfo>& Info() const { return info_; }
    const ::ItemModel& ItemModel() const { return itemModel_; }
    WorkItemType WSType() const;
    int GetId() const;
    /// The kind of machine that it serves; for a skin, which of the vending machines' skins it is.
    int GetmachineType() const;
    float GetProbability() const;
    bool IsOwnable() const { return WSType() != WorkItemType::Gem && WSType() != WorkItemType::SpecialBox; }
    /// False while the current chapter has no machine for it to serve.
    bool CanUnlock() const;

    int GetLv() const;
    /// Ignores a level above the highest.
    void SetLv(int lv);
    bool IsMax() const;
    /// Obtained and not yet looked at. It is not saved.
    bool IsNew() const { return isNew_; }
    void SetIsNew(bool isNew) { isNew_ = isNew; }

    /// The share of the full price that the offer costs.
    float GetDiscount() const;
    void SetDiscount(float discount);
    CostRes GetUpgradeCost(int lv, float discount) const;
    int GetCostTime(int lv) const;

    /// As of the last query of the remaining time.
    WorkItemStage Stage() const { return stage_; }
    void UpdateStage();
    /// Seconds left on the build: 0 before it has begun, and -1 once it is over.
    double PeekRemainingTime() const;
    /// The same, but a build that is over has the workshop collect what is finished.
    double GetRemainingTime();
    /// Starts the build.
    void UpgradeItem();
    /// Ends the build at once.
    void AcceptUpgrade();

    /// The skill that gives its bonus, or null. Any others only describe it.
    const SkillModel* GetSkill() const { return skills_.empty() ? nullptr : &skills_.front(); }
    float GetParam() const { return GetSkill() ? GetSkill()->GetParam(GetLv()) : 0; }
    int GetParamType() const { return GetSkill() ? GetSkill()->GetParamType() : 0; }

    std::string GetLocalizationName() const;
    /// What that skill does, or else the item's own description.
    std::string GetLocalizationDesc(int index) const;

private:
    std::shared_ptr<WorkShopItemInfo> info_;
    std::shared_ptr<const WorkShopItemData> data_;
    ::ItemModel itemModel_;
    std::vector<SkillModel> skills_;
    WorkItemStage stage_ = WorkItemStage::Nomarl;
    bool isNew_ = false;
};

using WorkItemPtr = std::shared_ptr<WorkShopItemModel>;
using WorkItemList = ModelList<WorkShopItemModel>;
