#pragma once

#include "features/workshop/model/WorkShopItemModel.h"
#include "framework/ui/Panel.h"
#include "framework/ui/layout/ScrollLimiterRect.h"

class RandomBoxItemCom final : public ViewCom {
public:
    Widget<Image> Icon{this, ""};
};

/// One picture of the box's strip.
class RandomBoxItem final : public ListRow<RandomBoxItemCom, WorkItemPtr> {
public:
    void UpdateView(int index, const WorkItemPtr& item) override;
    /// The first call is the strip being filled; with the next the prize stands out and the rest fade.
    void SetSelect(bool isSelect) override;

private:
    int selectedTime_ = 0;
};

class RandomBoxPanelCom final : public ViewCom {
public:
    Widget<SurpButton> SpinBtn{this, "root/SpinBtn"};
    Widget<Text> Title{this, "root/TitleBg/Title"};
    Widget<UGUIListAdapter> List{this, "root/Content/Content/ListRect/ScrollLimiterRect"};
    Widget<ScrollLimiterList> Strip{this, "root/Content/Content/ListRect/ScrollLimiterRect"};
    Widget<> Light{this, "root/Content/Content/Light"};
    Widget<> Confetti{this, "root/Content/Content/ConfettiBlastRainbow"};
};

/// Reveals what a surprise box held: a strip of items spins and stops on it. The item is already the player's.
class RandomBoxPanel final : public UIPanel<RandomBoxPanelCom> {
public:
    RandomBoxPanel() {
        uiLayer = eUILayer::Pop;
        canBack = false;
    }

    /// The prize is `items[index]`.
    static void OpenUI(const WorkItemList& items, int index);

private:
    void InitView(const WorkItemList& items, int index);
    int PrizePosition() const;
    void OnChangeTitleName(int before, int centre);
    void OnClickSpinFirst();
    void OnScrollOver();
    void OnClickSpinTwice();

    WorkItemList list_;
};
