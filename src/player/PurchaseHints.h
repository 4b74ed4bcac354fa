#pragma once

#include <vector>

class PlayerModel;

/// Whether a field or a machine should wear a bubble that invites a purchase.
struct PurchaseHint {
    enum class Offer { None, Unlock, Upgrade };

    bool isField;
    int id;  ///< A field's position or a machine's id.
    Offer offer;
};

/// The hints for the current chapter. Only one thing at a time is offered for unlocking, and a field comes first.
std::vector<PurchaseHint> FindPurchaseHints(const PlayerModel& player);
