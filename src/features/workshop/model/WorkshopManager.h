#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/Kinds.h"
#include "engine/core/Routine.h"
#include "framework/ui/Subscriptions.h"

class WorkShopItemModel;

/// Runs the current chapter's workshop: it watches the clock, carries out purchases, and sums the owned items into the
/// bonuses that the rest of the game reads. What it merely passes on is described in WorkShopModel.
class WorkshopManager final : public Object {
public:
    static WorkshopManager& Inst();

    /// At the start, and after every move to a chapter that has the other workshop.
    void Init();
    void Dispose() { subscriptions_.Release(); }

    /// 0 for a kind that no item gives.
    float GetAdditionByType(AdditionType type) const;
    /// The income factor of that kind of machine; 1 without an item.
    float GetAdditionByType(eMachineType type) const;
    /// Sums the bonuses anew and raises RefreshWorkShop.
    void UpdateAddition();

    bool IsUnlocked() const;
    /// Saves.
    void StartUnlock();
    /// Completes the building, and has the tutorial lead there. Saves.
    void UnlockWorkShop();
    double GetUnlockCompleteTime();
    int GetMaxUnlockTime() const;
    int GetAccelTime() const;
    void SetAccelTime(int seconds);

    std::vector<std::shared_ptr<WorkShopItemModel>> GetShowWorkShopItem() const;
    std::vector<std::shared_ptr<WorkShopItemModel>> GetWorkShopItems() const;
    void RefreshWSItems();
    double GetRefreshhTime();
    void InspectShowItem();

    /// Whether a box would have anything inside. Ask before taking its price.
    bool CanOpenBox() const;
    /// Hands over an offer that the caller has charged for, or starts its build. Saves.
    void BuyItem(int id);
    /// Collects every finished build. Saves.
    void CheckItem();
    /// Ends a build at once. Saves.
    void SkilUpgrade(int id);
    /// Files the item in the collection. Saves.
    void UpdateItems(std::shared_ptr<WorkShopItemModel> item);
    /// An item won as a prize, which always goes to the factories' workshop.
    void AddItem(int id);
    void AddAllItem();

private:
    void InitUnlocked();
    void InitEvents();
    void OnUpdate();
    void UpdateInfo();
    void OpenBox(int offerId);
    void InspectGuide();
    Routine WaitInMainPanel();

    std::map<AdditionType, float> additionInfos_;
    std::map<eMachineType, float> machineAdds_;
    float time_ = 0;
    Subscriptions subscriptions_;
    RoutineHandle guideWait_;
};
