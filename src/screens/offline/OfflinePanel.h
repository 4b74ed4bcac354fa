#pragma once

#include <string>

#include "engine/core/BigInt.h"
#include "framework/ui/Panel.h"

class OfflinePanelCom final : public ViewCom {
public:
    Widget<Button> CloseBtn{this, "CloseBtn"};
    Widget<Button> Continue{this, "Bottom/Continue"};
    Widget<Button> DemPassBtn{this, "Bottom/Top/Bg/Bottom/DemPassBtn"};
    Widget<Text> CostText{this, "Bottom/Top/Bg/Bottom/DemPassBtn/CostText"};
    Widget<Text> GemPrice{this, "Bottom/Top/Bg/Bottom/DemPassBtn/Cost/Text"};
    Widget<SurpButton> AdPassBtn{this, "Bottom/Top/Bg/Bottom/AdPassBtn"};
    Widget<Image> MoneyIcon{this, "Bottom/Top/Bg/Bottom/MoneyNode/Icon"};
    Widget<Text> MoneyNum{this, "Bottom/Top/Bg/Bottom/MoneyNode/Icon/MoneyNum"};

    Widget<> NewOrder{this, "Bottom/NewOrder"};
    Widget<Text> WaitTime{this, "Bottom/NewOrder/NewOrderNode/Center/DescBg/WaitTime"};
    Widget<Text> Desc{this, "Bottom/NewOrder/NewOrderNode/Center/DescBg/Desc"};

    Widget<> OffLineManager{this, "Bottom/OffLineManager"};
    Widget<Button> Extend{this, "Bottom/OffLineManager/Extend"};
    Widget<Text> OfferDesc{this, "Bottom/OffLineManager/Desc"};
    Widget<> Sold{this, "Bottom/OffLineManager/Sold"};
};

/// Pays what the factory or the village earned while the player was away: once, doubled for an advert, or tripled for
/// gems. It closes only by paying, and pays once for each opening.
class OfflinePanel final : public UIPanel<OfflinePanelCom> {
public:
    static constexpr int kGemConsume = 60;
    static constexpr int kAdAddValue = 2;
    static constexpr int kDiamonAddValue = 3;
    /// A shorter absence is paid nothing.
    static constexpr int kShortestAbsenceMinutes = 30;

    OfflinePanel();

    /// The minutes away that are paid for: no more than the offline limit.
    static int CountedMinutes(int offlineMins);
    /// What an absence pays at collecting once: in the village from its houses, elsewhere from the factory.
    static BigInt EarningsFor(int offlineMins);
    /// The part of the income that each minute away is paid, as a percentage ("5", or "10" with a doubled offline
    /// bonus): a share of the factory's income a minute, or in the village of the houses' income an hour with their
    /// owners' bonus, which differs from house to house, so that the village's texts name no share.
    static std::string PaidPercent(bool inVillage);
    /// A text that tells the player, before they leave, what an absence from here is paid: key({shortest minutes},
    /// {percentage}, {hours counted at most}).
    static std::string Terms(const char* key, bool inVillage);
    /// "1h30m", "2h" or "45m"; empty for none.
    static std::string FormatTime(int min);

    /// Right after opening it. Calling again only replaces the minutes.
    void SetData(int offlineMins);
    const BigInt& Reward() const { return reward_; }

    void Init() override;
    void Close() override;

private:
    void UpdateView();
    void Collect(int multiplier);
    void CollectForAdvert();
    void CollectForGems();
    void OfferOfflineManager();
    void ReturnFromShopping();

    int offlineMins_ = 0;
    BigInt reward_;
    bool collected_ = false;
};
