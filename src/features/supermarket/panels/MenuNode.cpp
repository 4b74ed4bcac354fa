/*
 * Draws one row of the supermarket's menu and sends its clicks on. UpdateView takes the row's kind
 * and shows the parts it needs; an order row switches between offer and delivery with the
 * manager's stage. The same button accepts an order or opens the slot machine, so the kind is
 * remembered for the click.
 */
#include "features/supermarket/panels/MenuNode.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/supermarket/panels/SlotMachinePanel.h"
#include "features/supermarket/panels/SupermarketPanel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/PromptPopPanel.h"
#include "screens/rows/PropRows.h"

QUELLAN_COMPONENT(MenuNodeCom);

void MenuNode::Init() {
    SupermarketManager* market = &SupermarketManager::Inst();
    // Collecting and cancelling go straight to the manager, whereas the shared button depends on
    // this row's type_ and goes through ProduceCB.
    m_panel->GetGemBtn->onClick.Add(Bind(market, &SupermarketManager::GetBonus));
    m_panel->CancelBtn->onClick.Add(Bind(market, &SupermarketManager::CancelOrder));
    m_panel->Btn->onClick.Add(Bind(this, &MenuNode::ProduceCB));
    m_panel->Btn->onClickDisModel =
        Unowned([] { PromptPopPanel::ShowStr(Localize("SupermarketBuildPanel_ProduceErrDesc")); });
}

void MenuNode::UpdateView(int, const MenuModel& menuModel) {
    using enum eSupermarketMenueType;
    type_ = menuModel.supermarketMenueType;
    // The delivery view is limited to the InStock stage, so ShowDelivery can count on an accepted
    // order. While goods are being sold, the row shows the last order again.
    const bool isDelivery =
        type_ == Order && SupermarketManager::Inst().SupermarketOrderStage() == eSupermarketOrderStage::InStock;
    const bool isOffer = type_ == Order && !isDelivery;

    SetShown(m_panel->DescTxt, type_ != Order);
    SetShown(m_panel->GetGemBtn, type_ == Produce);
    SetShown(m_panel->Btn, isOffer || type_ == Game);
    SetShown(m_panel->Content, isOffer);
    SetShown(m_panel->Progress, isDelivery);
    SetShown(m_panel->CancelBtn, isDelivery);
    switch (type_) {
        case Produce: return ShowProduce();
        case Order: return isDelivery ? ShowDelivery() : ShowOffer();
        case Game: return ShowGame();
    }
}

void MenuNode::ShowProduce() {
    const int points = SupermarketManager::Inst().CurConstructionPoints();
    m_panel->IconImg->SetSprite(ImgNameConst::PointIcon);
    m_panel->TitleTxt->SetText(Localize("SupermarketBuildPanel_GetPoint"));
    m_panel->DescTxt->SetText(Localize("SupermarketBuildPanel_PointsDesc"));
    m_panel->ItemNum->SetText(std::to_string(points));
    m_panel->GetGemBtn->SetInteractable(points > 0);
}

void MenuNode::ShowOffer() {
    m_panel->IconImg->SetSprite(ImgNameConst::OrderIcon);
    m_panel->TitleTxt->SetText(Localize("SupermarketBuildPanel_OrderTarget"));
    m_panel->Content->SetData<PropItem2>(SupermarketManager::Inst().GetOrderProps());
    m_panel->BtnTitleTxt->SetText(Localize("Common_ACCEPT"));
    // An order stays visible while the shelves still hold goods, but accepting waits until they
    // are empty.
    m_panel->Btn->SetInteractable(SupermarketManager::Inst().CanInStock());
}

void MenuNode::ShowDelivery() {
    // The first ordered good and the first shelf belong together, because AcceptOrder fills both
    // lists in the same order. The order keeps its full amount during delivery: 3 of 12 fills a
    // quarter of the bar and reads 3/12.
    const PropPtr order = SupermarketManager::Inst().GetOrderProps().at(0);
    const int ordered = order->GetPropNumToInt();
    const int delivered = SupermarketManager::Inst().GetCapacityProps().at(0)->GetPropNumToInt();
    m_panel->IconImg->SetSprite(ImgNameConst::OrderIcon);
    m_panel->TitleTxt->SetText(Localize("OrderPanel_InDelivery"));
    m_panel->ProgressFill->SetFillAmount(static_cast<float>(delivered) / static_cast<float>(ordered));
    m_panel->ProduceText->SetText(Format("{0}/{1}", delivered, ordered));
    m_panel->ProduceIcon->SetSprite(order->GetIconUrl());
}

void MenuNode::ShowGame() {
    m_panel->IconImg->SetSprite(ImgNameConst::GameIcon);
    m_panel->TitleTxt->SetText(Localize("SupermarketPanel_LittleGames"));
    m_panel->DescTxt->SetText(Localize("SupermarketPanel_LittleGamesDesc"));
    m_panel->BtnTitleTxt->SetText(Localize("Common_PLAY"));
}

void MenuNode::ProduceCB() {
    if (type_ == eSupermarketMenueType::Game) {
        Mgr::uiMgr->Add<SlotMachinePanel>();
        return;
    }
    SupermarketManager::Inst().AcceptOrder();
    // After the lesson the panel stays open. During it, the order is accepted first, then the
    // panel closes and the guide moves on to its next step.
    if (GuideManager::isPass(GuideId::SupermarketCollect)) return;
    Mgr::uiMgr->Close<SupermarketPanel>();
    GuideManager::Ins().NextGuideModel(true);
}
