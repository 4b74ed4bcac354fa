/*
 * Runs the piggy bank's page: it draws the bank in one of two layouts, filling or full, and sells
 * the opening and the next level. Both buttons go through Buy, which pays out from the purchase
 * callback by way of the bank's GetReward. A refresh event redraws the whole page, while the
 * countdown is rewritten every frame. The two detail dialogs are driven by their toggles, and
 * closing them from outside means switching those toggles off.
 */
#include "shop/panels/DiamondCollectionPanel.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "shop/model/DiamondCollectionModel.h"
#include "shop/model/ShopModel.h"
#include "shop/model/ShopSales.h"

QUELLAN_COMPONENT(DiamondCollectionPanelCom);

namespace {

constexpr float kDialogSeconds = 0.3f;

DiamondCollectionModel& Bank() { return *DataStatic::player->DCModel(); }

/// Null until the store has described it.
ShopItemPtr Offer(ShopItemType type) {
    const ShopItemPtr offer = DataStatic::shop->GetFirstOnSale(type);
    return offer && !offer->ProductId().empty() ? offer : nullptr;
}

ShopItemPtr OpenOffer() { return Offer(ShopItemType::PiggyBankOpen); }

// Null at the top level, where nothing is left to buy. Level 1 gets the first upgrade, a higher
// level the second.
ShopItemPtr UpgradeOffer() {
    if (Bank().IsMaxLv()) return nullptr;
    return Offer(Bank().Lv() == 1 ? ShopItemType::PiggyBankUpgrade : ShopItemType::PiggyBankSecondUpgrade);
}

// Without an offer there is no price to quote, so the button gets the default price text.
std::string Caption(const char* key, const ShopItemPtr& offer) {
    return offer ? Localize(key, offer->PriceString()) : Localize("Common_DefaultPriceInfo");
}

void Buy(const ShopItemPtr& offer, bool isLevelUp) {
    // A tap before the offer is known does nothing.
    if (!offer) return;
    ShopSales::ReportInterest(offer->ShopId());
    // The diamond count is captured at the tap, so diamonds that arrive while the purchase is
    // running do not alter the figure given to GetReward. The callback captures no panel and
    // therefore does not need the page to be open still.
    DataStatic::shop->BuyProduct(offer, Unowned([offer, isLevelUp, promised = Bank().CurrentDiamond()] {
                                     Bank().GetReward(isLevelUp, promised);
                                     ShopSales::ReportPurchase(offer->ShopId());
                                 }));
}

std::string Rules(const DiamondCollectionModel& bank) {
    using Model = DiamondCollectionModel;
    std::string text;
    // Puts each rule on a line of its own; the rule's number picks the text, as in
    // "DiamondCollectionPanel_Desc3".
    const auto add = [&text](int rule, const auto&... figures) {
        text += (text.empty() ? "· " : "\n· ") + Localize("DiamondCollectionPanel_Desc" + ToText(rule), figures...);
    };
    // The capacities are indexed from 0 and the levels from 1: at level 1, at(0) is the present
    // capacity and at(1) that of the next level. The top level has no next entry, so rule 2 is
    // left out there.
    add(1, bank.Lv(), Model::MaxCapcity.at(bank.Lv() - 1));
    if (!bank.IsMaxLv()) add(2, Model::MaxCapcity.at(bank.Lv()));
    add(3, Model::VIP_REWARD_COUNT);
    add(4, Model::DIAMOND_REWARD_COUNT);
    add(5, Model::MACHINE_REWARD_COUNT);
    add(6);
    return text;
}

}  // namespace

void DiamondCollectionPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->OpenButtonBtn->onClick.Set([] { Buy(OpenOffer(), false); });
    m_panel->LvUpBtn->onClick.Set([] { Buy(UpgradeOffer(), true); });
    m_panel->DialogCloseArea->onClick.Set(Bind(this, &DiamondCollectionPanel::CloseDetails));
    SetShown(m_panel->DialogCloseArea, false);
    HookDetail(*m_panel->DetailDialog, m_panel->DetailDialogImg);
    HookDetail(*m_panel->LvUpDetail_IconBtn, m_panel->LvUpDetail);
    Listen(Events::OnRefreshDiamondCollectionUI, Bind(this, &DiamondCollectionPanel::UpdateUI));
    EveryFrame(Bind(this, &DiamondCollectionPanel::UpdateTimer));
    UpdateUI();
    // Interest is reported on opening only when the bank can be opened, with a different name for
    // a full bank and a partly filled one.
    if (!Bank().CanOpen()) return;
    ShopSales::ReportInterest(Bank().CurrentDiamond() < Bank().Capacity() ? "PiggybankNotfull" : "PiggybankFull");
}

void DiamondCollectionPanel::UpdateUI() {
    const DiamondCollectionModel& bank = Bank();
    // One flag switches the two layouts, so every node of one is hidden when the other shows. The
    // upgrade block needs a full bank and also a level left to reach.
    const bool isFull = bank.CanLevelUp();
    SetShown(m_panel->DetailDialog, !isFull);
    SetShown(m_panel->DialogImg, !isFull);
    SetShown(m_panel->SliderSetLygp, !isFull);
    SetShown(m_panel->RequireLayoutLygp, !isFull);
    SetShown(m_panel->TimerImg, isFull);
    SetShown(m_panel->FullSetLygp, isFull);
    SetShown(m_panel->LvUpSetParentsLygp, isFull && !bank.IsMaxLv());
    UpdateProcess(bank);
    UpdateText(bank);
    // Fills in the countdown at once, so a timer that has just appeared does not wait for the next
    // frame.
    UpdateTimer();
}

void DiamondCollectionPanel::UpdateProcess(const DiamondCollectionModel& bank) {
    m_panel->PiggyImg->SetSprite(Format("DiamondCollection/pic_piggy_lv0{0}", bank.Lv()));
    m_panel->LvText->SetText(Localize("Common_Lv", FormatNumber(bank.Lv(), "00")));
    m_panel->NumTxt->SetText(ToText(bank.CurrentDiamond()));
    // The range is set before the value, so the value is placed against the present capacity and
    // not that of an earlier level.
    m_panel->MainSliderSld->SetRange(0, static_cast<float>(bank.Capacity()));
    m_panel->MainSliderSld->SetValue(static_cast<float>(bank.CurrentDiamond()));
    m_panel->MiddleGemNumTxt->SetText(ToText(bank.OpenThreshold()));
    m_panel->RightGemNumTxt->SetText(ToText(bank.Capacity()));
    m_panel->FullLayoutText->SetText(Format("{0}/{1}", bank.CurrentDiamond(), bank.Capacity()));
    m_panel->UpgradeGet_BTxt->SetText(ToText(bank.NextLvCapacity()));
    m_panel->OpenButtonBtn->SetInteractable(bank.CanOpen());
}

void DiamondCollectionPanel::UpdateText(const DiamondCollectionModel& bank) {
    m_panel->Detail_DescTxt->SetText(Rules(bank));
    m_panel->Require_BTxt->SetText(Localize("DiamondCollectionPanel_BreakB", bank.OpenThreshold()));
    m_panel->OpenButtonBtn->SetTitle(Caption("DiamondCollectionPanel_OpenFor", OpenOffer()));
    m_panel->LvUpBtn->SetTitle(Caption("DiamondCollectionPanel_UpgradeFor", UpgradeOffer()));
}

void DiamondCollectionPanel::UpdateTimer() {
    if (!Bank().CanLevelUp()) return;
    // Past the end time the difference turns negative; it is held at 0, so 5 s late still reads as
    // no time left.
    m_panel->TimerText->SetText(TimeUtils::GetTimeStr24H(std::max(Bank().BuyEndTime() - Clock::Now(), 0.0)));
}

void DiamondCollectionPanel::HookDetail(Toggle& toggle, const Ref<SceneObject>& dialog) {
    // One step above the panel's own layer, so the dialog is drawn over the rest of the page.
    dialog->GetOrAddComponent<Canvas>()->SetSortingOrder(GetCurrentSortLayer() + 1);
    toggle.onValueChanged.Set(Closure(this, [this, dialog](bool on) { ChangeDetailState(dialog, on); }));
}

void DiamondCollectionPanel::ChangeDetailState(const Ref<SceneObject>& dialog, bool on) {
    // A shrink still under way would hide the dialog on completion, even if it had just been
    // reopened, so running tweens are ended first.
    Tween::FinishAll(dialog);
    if (on) {
        // Scaled to nothing before it is activated, so it does not flash at full size.
        dialog->SetLocalScale(0);
        dialog->SetActive(true);
        Tween::Scale(dialog, 1, kDialogSeconds).SetEase(Ease::OutBack);
    } else {
        Tween::Scale(dialog, 0, kDialogSeconds).SetEase(Ease::InBack).OnComplete(Closure(this, [dialog] {
            dialog->SetActive(false);
        }));
    }
    // Asks both toggles instead of using `on`: with one dialog closed and the other open, the
    // close area has to stay.
    SetShown(m_panel->DialogCloseArea, m_panel->DetailDialog->IsOn() || m_panel->LvUpDetail_IconBtn->IsOn());
}

// Touches only the toggles; their onValueChanged handlers shrink the dialogs and remove the close
// area.
void DiamondCollectionPanel::CloseDetails() {
    m_panel->DetailDialog->SetOn(false);
    m_panel->LvUpDetail_IconBtn->SetOn(false);
}
