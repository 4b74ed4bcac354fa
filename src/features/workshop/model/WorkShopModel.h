#pragma once

#include "engine/core/Routine.h"
#include "features/workshop/model/WorkShopItemModel.h"

struct WorkShopInfo;

QUELLAN_ENUM(MachineStage, Locked, Unlocking, Unlock);

/// The saved state of one workshop and the rules that change it: its building, its offers and the player's collection.
/// The factories share one, the activities and villages another. Raises RefreshWorkShop after every change.
///
/// Lists are handed out as copies, because a listener may change them while a caller walks one.
class WorkShopModel final : public Object {
public:
    /// What `GetUnlockCompleteTime` gives while no build is running.
    static constexpr double kNotBuilding = -1;

    explicit WorkShopModel(std::shared_ptr<WorkShopInfo> info);

    // ---- The building

    MachineStage Stage() const { return stage_; }
    void UpdateStage();
    /// Begins the build, once.
    void StartUnlock();
    /// Seconds left on the build. The query that finds it due completes it, and is the only one to give 0.
    double GetUnlockCompleteTime();
    /// Completes the building and draws its first offers.
    void Unlocked();
    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked);
    void SetUnlockTimeStr(std::string time);
    int GetMaxUnlockTime() const;
    /// Seconds that adverts have taken off the build.
    int GetAccelTime() const;
    void SetAccelTime(int seconds);

    // ---- The offers

    WorkItemList GetShowWorkShopItems() const { return showWSItems_; }
    /// Null when that item is not on offer.
    WorkItemPtr FindOffer(int id) const;
    /// Replaces every offer that is not being built. Saves.
    void RefreshWSItems();
    /// Seconds until the offers change, which happens here when it is due; 0 when nothing is counting.
    double GetRefreshTime();
    /// Takes out the offers that could give the player nothing.
    void InspectShowItem();

    /// A weight for each row of the table, for a new offer or for what a box holds.
    std::vector<float> GetWorkItemProbability(bool isOpenBox) const;
    /// Draws an item at its next level and takes it out of `weights`; null when there is none to draw. The free offer
    /// is always the tutorial's box.
    std::shared_ptr<WorkShopItemInfo> GetRadomItem(std::vector<float>& weights, float discount) const;
    /// -1 for no pick.
    static int GetRangeIndex(const std::vector<float>& weights);

    /// Collects that offer, finished or not.
    void ItemUpgradeEnd(int id);
    /// Collects every offer whose build is known to be over.
    void CheckItemUpgradeEnd();
    /// Ends that offer's build and grants its level. The offer stays on show until the next collection.
    void SkilUpgrade(int id);

    // ---- The collection, which lists every item that can be owned

    WorkItemList GetWorkShopItems() const { return wSItems_; }
    /// Makes `item` the collection's entry for its id, unless that would lose a level.
    void UpdateItemInfo(WorkItemPtr item);
    /// One level more.
    void AddItem(int id);
    void AddAllItem();
    void ClearItems();
    bool CheckAllItemIsMax() const;
    void ClearItemNew(int id);
    void ClearAllItemNew();

private:
    Routine RefreshItem();
    void DrawOffers();
    float Weight(const WorkShopItemData& row, bool isOpenBox) const;
    bool IsUsable(const WorkShopItemModel& offer) const;
    WorkItemPtr FindItem(int id) const;
    void Collect(WorkItemPtr offer);
    void UpdateRedPoint() const;

    std::shared_ptr<WorkShopInfo> info_;
    WorkItemList showWSItems_;
    WorkItemList wSItems_;
    MachineStage stage_ = MachineStage::Locked;
    /// False during construction, when `DataStatic::player` is absent or the one about to be replaced.
    bool isConstructed_ = false;
    RoutineHandle refresh_;
};
