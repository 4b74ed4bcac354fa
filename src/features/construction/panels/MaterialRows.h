#pragma once

#include "engine/core/BigInt.h"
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

/// Something that a button takes, and how much of it the player has: a prop of a price, or a blueprint's pieces.
struct MaterialShare {
    std::string icon;
    BigInt have;
    BigInt need;

    /// What the player holds of a price's prop.
    static MaterialShare Of(const PropPtr& need);
};

/// A share, with a tick once it is there in full.
class PropItemShare final : public ListRow<PropItem2Com, MaterialShare> {
public:
    void UpdateView(int index, const MaterialShare& share) override;
};

/// A prop with its amount in short.
class PropItemReward final : public ListRow<PropItem2Com, PropPtr> {
public:
    void UpdateView(int index, const PropPtr& prop) override;
};
