/*
 * Shows one workshop offer as a row and carries out its buttons. UpdateView stores the offer and
 * uses its stage to pick the controls: a price while on sale, progress while building, a check
 * button when finished. The handlers read the stored offer at the time of the tap, then act
 * through the manager or the player. Since a redraw can give the row another offer, handlers that
 * pay or wait for an advert first take the offer or its id. WorkShopMenu lists such rows as a
 * section.
 */
#include "features/workshop/panels/WorkShopNode.h"

#include "data/Const.h"
#include "data/DataSources.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/WorkItemDetailPanel.h"
#include "features/workshop/panels/WorkItemPanel.h"
#include "features/workshop/panels/WorkShopPanel.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "services/ads/RewardedAdvert.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(WorkShopNodeCom);
QUELLAN_COMPONENT(WorkShopMenuCom);

namespace {

constexpr const char* kPlacement = "UpgradeWorkShopItem";
constexpr int kDiscountFigureSize = 40;
constexpr int kDiscountWordSize = 26;

std::string Hammers(const CostRes& cost) { return cost.GetRes(eRes::ConstructionPoints).ToString(); }

// CheckItem runs before the collection panel is added, because that panel reads the items just
// once, in its Init.
void CollectFinished() {
    WorkshopManager::Inst().CheckItem();
    Mgr::uiMgr->Add<WorkItemPanel>();
    Mgr::uiMgr->Close<WorkShopPanel>();
}

void JumpToShop() {
    ShopPanel::OpenUI(Const::ShopId_Hammer2, true);
    Mgr::uiMgr->Close<WorkShopPanel>();
}

}  // namespace

void WorkShopNode::Init() {
    // Both buttons can share the same handlers because UpdateView shows at most one of them,
    // depending on the discount.
    for (const Ref<SurpButton>& buy : {Ref<SurpButton>(m_panel->UpgradeBtn), Ref<SurpButton>(m_panel->DiscountBtn)}) {
        buy->onClick.Add(Bind(this, &WorkShopNode::UpgradeBtn));
        buy->onClickDisModel = JumpToShop;
    }
    m_panel->CheckBtn->onClick.Add(CollectFinished);
    m_panel->SkilBtn->onClick.Add(Bind(this, &WorkShopNode::SkilBtn));
    m_panel->ADBtn->OnClickCB = Bind(this, &WorkShopNode::ADBtn);
    m_panel->ADBtn->SetTitle(Localize("WorkShopPanel_Skip"));
    m_panel->IconBtn->onClick.Add(Bind(this, &WorkShopNode::JumpToDetail));
}

void WorkShopNode::UpdateView(int, const WorkItemPtr& offer) {
    model_ = offer;
    const bool isOnSale = offer->Stage() == WorkItemStage::Nomarl;
    const bool isBuilding = offer->Stage() == WorkItemStage::Upgrading;
    const bool isFinished = offer->Stage() == WorkItemStage::UpgradeEnd;
    // The discount is the factor applied to the price, so 1 means full price.
    const bool isDiscounted = offer->GetDiscount() != 1;

    m_panel->Icon->SetSprite(offer->ItemModel().Data->BigIcon);
    m_panel->Lv->SetText(Localize("Common_Lv", offer->GetLv()));
    m_panel->Desc->SetText(offer->GetLocalizationDesc(0));
    m_panel->Title->SetText(isBuilding   ? Localize("SupermarketBuildPanel_UnderConstruction")
                            : isFinished ? Localize("WorkShopPanel_ConstructionCompleted")
                                         : offer->GetLocalizationName());
    SetShown(m_panel->LvBg, offer->IsOwnable());
    SetShown(m_panel->Desc, !isBuilding);
    // The buttons for buying and checking are children of this object, so hiding it during a build
    // hides them all, whatever is set on them below.
    SetShown(m_panel->Buttons, !isBuilding);
    SetShown(m_panel->Upgrade, isBuilding);
    SetShown(m_panel->Completer, isFinished);
    SetShown(m_panel->CheckBtn, isFinished);
    SetShown(m_panel->UpgradeBtn, isOnSale && !isDiscounted);
    SetShown(m_panel->DiscountBtn, isOnSale && isDiscounted);
    SetShown(m_panel->Sign, isOnSale && isDiscounted);
    if (isOnSale) ShowPrice();
    if (isBuilding) ShowBuild();
}

void WorkShopNode::ShowPrice() {
    const CostRes price = Price();
    const bool canPay = DataStatic::player->HasEnoughRes(price);
    m_panel->UpgradeBtn->SetInteractable(canPay);
    m_panel->DiscountBtn->SetInteractable(canPay);
    m_panel->UpgradeCost->SetText(Hammers(price));
    m_panel->DiscountCost->SetText(Hammers(price));
    // The same cost with a factor of 1 gives the price before the discount, for comparison.
    m_panel->FullCost->SetText(Hammers(model_->GetUpgradeCost(model_->GetLv(), 1)));
    // The factor is turned into the share taken off: 0.75 gives (1 - 0.75) * 100 = 25.
    m_panel->HotTitle->SetText(
        Localize("Common_xOff", (1 - model_->GetDiscount()) * 100, kDiscountFigureSize, kDiscountWordSize));
}

void WorkShopNode::ShowBuild() {
    // Peeking leaves the build as it is, while GetRemainingTime could end it in the middle of a
    // redraw. An overdue build is clamped to 0, which keeps the bar at full. With 150 seconds left
    // of 600, the fill is 1 - 0.25 = 0.75.
    const double remaining = std::max(model_->PeekRemainingTime(), 0.0);
    m_panel->ProgressFill->SetFillAmount(static_cast<float>(1 - remaining / model_->GetCostTime(model_->GetLv())));
    m_panel->ProgressTxt->SetText(TimeUtils::GetTimeStrExact(remaining));

    const CostRes skip(Const::WSItemSkilUpgrade);
    // A player for whom HasNoad is true gets no gem button, which leaves ADBtn as the way to skip.
    SetShown(m_panel->SkilBtn, !DataStatic::shop->HasNoad());
    m_panel->SkilBtn->SetTitle(skip.GetRes(eRes::Gem).ToString());
    m_panel->SkilBtn->SetInteractable(DataStatic::player->HasEnoughRes(skip));
}

void WorkShopNode::UpgradeBtn() {
    // Paying redraws the list, which may give this row another offer.
    const WorkItemPtr offer = model_;
    const CostRes price = Price();
    const bool isEmptyBox = offer->WSType() == WorkItemType::SpecialBox && !WorkshopManager::Inst().CanOpenBox();
    // Both refusals come before any payment, so a box that cannot be opened costs nothing. The
    // balance is tested again because it may have changed since the button was last updated.
    if (isEmptyBox || !DataStatic::player->HasEnoughRes(price)) return;
    // The scope has to be open before ReduceRes, so that the spending falls under this source.
    const Ledger::SourceScope source(Ledger::Source::Workshop);
    DataStatic::player->ReduceRes(price);
    GuideManager::Ins().CompleteStep(GuideId::SpecialOffer);
    WorkshopManager::Inst().BuyItem(offer->GetId());
}

void WorkShopNode::SkilBtn() {
    // The id is read before paying, since the redraw that follows a payment may replace model_.
    const int id = model_->GetId();
    const CostRes cost(Const::WSItemSkilUpgrade);
    if (!DataStatic::player->HasEnoughRes(cost)) return;
    const Ledger::SourceScope source(Ledger::Source::Workshop);
    DataStatic::player->ReduceRes(cost);
    Mgr::analyMgr->Event(Const::DM_T_WorkShop_Construction);
    WorkshopManager::Inst().SkilUpgrade(id);
}

void WorkShopNode::ADBtn() {
    // The id is captured by value and the row is not, because the row may be gone or show another
    // offer when the advert ends.
    RewardedAdvert::Watch(kPlacement, Unowned([id = model_->GetId()] { WorkshopManager::Inst().SkilUpgrade(id); }));
}

void WorkShopNode::JumpToDetail() {
    const WorkItemType type = model_->WSType();
    // Other types, such as boxes and skins, have no detail panel to open from here, so the tap
    // does nothing.
    if (type == WorkItemType::FactionItem || type == WorkItemType::Souvenir) WorkItemDetailPanel::OpenUI(*model_);
}

void WorkShopMenu::UpdateView(int, const WorkItemList& offers) {
    gameObject->SetActive(!offers.empty());
    // An empty list is passed on too, which clears the old rows and lets FirstRow return null.
    m_panel->Content->SetData<WorkShopNode>(offers);
}

std::shared_ptr<WorkShopNode> WorkShopMenu::FirstRow() const {
    return m_panel->Content->Count() > 0 ? m_panel->Content->GetItem<WorkShopNode>(0) : nullptr;
}
