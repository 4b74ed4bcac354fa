#pragma once

#include "screens/rows/PropRows.h"

// The small rows of the yard's and the blueprints' panels. Their templates have a tick at "Icon/Completer".

/// What the player holds, against a price or a cap.
class PropItemCapacity final : public ListRow<PropItem2Com, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& need) override;
};

struct MaterialItemModel {
    /// What has already gone into the house.
    PropPtr HaveCost;
    PropPtr NeedCost;
};

/// What has gone into a house and what lies in stock for it, against all that it needs.
class PropItemMaterial final : public ListRow<PropItem2Com, MaterialItemModel> {
public:
    void UpdateView(int index, const MaterialItemModel& material) override;
};

/// A prop with its amount in short.
class PropItemReward final : public ListRow<PropItem2Com, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};
