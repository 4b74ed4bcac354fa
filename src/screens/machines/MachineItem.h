#pragma once

#include "engine/core/BigInt.h"
#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class MachineModel;
class ManagerModel;

enum class OperationType { InCome, Speed };

class MachineItemCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Layout/Center/Infos/Title"};
    Widget<Text> Lv{this, "Layout/Center/Infos/Lv"};
    Widget<> ProgressBg{this, "Layout/Center/ProgressBg"};
    Widget<Text> NowLv{this, "Layout/Center/ProgressBg/NowLv"};
    Widget<Text> MaxLv{this, "Layout/Center/ProgressBg/MaxLv"};
    Widget<Text> Info{this, "Layout/Center/ProgressBg/Info"};
    Widget<Slider> Progress{this, "Layout/Center/ProgressBg/Progress"};
    Widget<Image> Fill{this, "Layout/Center/ProgressBg/Progress/Fill"};
    Widget<> ExplainBg{this, "Right/ExplainBg"};
    Widget<Text> ExplainText{this, "Right/ExplainBg/ExplainText"};
    Widget<SurpButton> Btn{this, "Right/Btn"};
    Widget<Image> BtnImage{this, "Right/Btn"};
    Widget<Text> BtnTitle{this, "Right/Btn/BtnTitle"};
    Widget<Image> PriceIcon{this, "Right/Btn/Buttom/Icon"};
    Widget<Text> Price{this, "Right/Btn/Buttom/Info"};
    Widget<Text> ErrorText{this, "Right/ErrorText"};
    Widget<> Max{this, "Right/Max"};
};

/// What one row of the machine panel upgrades.
struct MachineUpgrade {
    OperationType type = OperationType::InCome;
    std::shared_ptr<MachineModel> machine;
    /// Null when the machine's line has none.
    std::shared_ptr<ManagerModel> manager;
};

/// The income or the speed row of the machine panel. Holding its button buys level after level, up to the next
/// evolution, which needs a press of its own.
class MachineItem final : public ListRow<MachineItemCom, MachineUpgrade> {
public:
    void Init() override;
    void UpdateView(int index, const MachineUpgrade& upgrade) override;

    bool IsAffordable() const;

private:
    // Each tells whether the next level may be had, money aside.
    bool ShowIncome();
    bool ShowSpeed();
    void OfferEvolution();

    void BtnCB();
    void OnDisabledPress();
    void BuyIncome();
    void BuySpeed();

    MachineUpgrade upgrade_;
    BigInt costValue_;
    bool evolves_ = false;
    int shownLevel_ = -1;
};
