/// What several of the shop's screens draw alike.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "framework/ui/Panel.h"
#include "shop/model/ChestRoll.h"
#include "shop/model/ShopItemInfo.h"

/// A wait that a label counts down. It follows the calendar, so it is still right after the game was paused.
class Countdown final : public Object {
public:
    /// With the seconds left: at the start, and as each passes.
    Callback<double> onTick;
    Action onEnd;

    /// No time at all stops it.
    void Start(double seconds);
    void Stop() { end_.reset(); }
    /// For its owner to call every frame.
    void Update();

private:
    std::optional<DateTime> end_;
    double shown_ = 0;
};

/// The shop's tip bubbles, in the order of ConstStr::RewardBoxTipTitle.
enum class ShopTip {
    FreeChest,
    RareChest,
    EpicChest,
    Coupons,
    FirstGiftBag,
    ConstructionChest = 7,
    HouseOwnerChest,
    BlueprintChest,
    VillageEpicChest,
};

namespace ShopWidgets {

/// Asks the open shop for a bubble under that button.
void ShowTip(const Ref<SurpButton>& button, ShopTip tip);
/// "60% OFF", for a seal.
std::string DiscountText(const ShopItemInfo& offer);
/// Shows the one child of that index.
void ShowOnlyChild(const SceneObject& parent, int index);
/// Shows a heap of money, or else of order coins.
void ShowCurrency(bool isMoney, Image& picture);
/// Shows one ninth of a house's blueprint.
void ShowPiece(const SceneObject& view, int houseId, int column, int row);
void ShowPiece(const SceneObject& view, const PropModel& piece);

}  // namespace ShopWidgets
