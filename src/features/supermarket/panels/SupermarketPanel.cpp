/*
 * Shows the finished supermarket and leads a new player through it. The two refresh events redraw
 * the panel through UpdateInfo, while the points bar is also redrawn every frame. InspectGuide
 * picks the next lesson from those not yet passed, and the Teach routines arrange the shop so that
 * the player can complete the step. They share lesson_, which is stopped before another lesson is
 * chosen.
 */
#include "features/supermarket/panels/SupermarketPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/CameraMovementController.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/managers/ManagerNode.h"
#include "screens/rows/PropRows.h"

QUELLAN_COMPONENT(SupermarketPanelCom);

namespace {

/// Lets the rows settle before the guide points at one.
constexpr float kGuideDelay = 0.1f;
constexpr float kLessonPeriod = 5;
// One second longer than the lesson's production period, so that a full period fits in before the
// guide moves on.
constexpr float kLessonTimeout = 6;

/// The lesson needs something to sell, whatever became of the first order.
void StockOneCase() {
    SupermarketManager& market = SupermarketManager::Inst();
    const PropList shelves = market.GetCapacityProps();
    // Only the first shelf matters here: with no shelves one is made holding a single item, an
    // empty first shelf gets 1, and a stocked one keeps what it has.
    if (shelves.empty()) {
        market.GetModel()->SetCapacityProps({PropModel::New(Const::Cutted, 1)});
    } else if (shelves.front()->GetPropNumToInt() == 0) {
        shelves.front()->SetPropNum(1);
    }
    // The pending goods are cleared before UpdateStage, so that it works from the final stock, and
    // the event comes last, so that listeners redraw the result.
    market.GetModel()->SetInStockProps({});
    market.UpdateStage();
    EvtDispatcher::Trigger(Events::UpdateSupermarketInfo);
}

}  // namespace

void SupermarketPanel::Init() {
    // Row uses the enum's value as a position in this list, so the order here must match the enum.
    // Game may be absent, which is why it goes last.
    models_ = {{eSupermarketMenueType::Produce}, {eSupermarketMenueType::Order}};
    if (!DataStatic::player->GetIsAtActivityChapter()) models_.push_back({eSupermarketMenueType::Game});
    SupermarketManager::Inst().CreateOrder();
    // Undone in Close, so the two calls must stay paired.
    CameraMovementController::ZoomCtr(true);

    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->MaskBtn);
    Listen(Events::UpdateSupermarketInfo, Bind(this, &SupermarketPanel::UpdateInfo));
    Listen(Events::OnRefreshMgrCard, Bind(this, &SupermarketPanel::UpdateInfo));
    Listen(Events::InspectGuide, Bind(this, &SupermarketPanel::InspectGuide));
    EveryFrame(Bind(this, &SupermarketPanel::UpdateProduceBar));
    // The menu has to be filled before InspectGuide, whose lessons look up its rows.
    UpdateInfo();
    InspectGuide();
}

void SupermarketPanel::Close() {
    CameraMovementController::ZoomCtr(false);
    UIObject::Close();
}

void SupermarketPanel::UpdateInfo() {
    using enum eSupermarketOrderStage;
    const SupermarketManager& market = SupermarketManager::Inst();
    const eSupermarketOrderStage stage = market.SupermarketOrderStage();
    SetShown(m_panel->InHandingImg, stage == InStock);
    SetShown(m_panel->InHanding, stage == InStock);
    SetShown(m_panel->SaleImg, stage == Open);
    SetShown(m_panel->Open, stage == Open);
    SetShown(m_panel->StockImg, stage == SellOut);
    // Independent of the stage, so it can show together with one of the pictures above.
    SetShown(m_panel->MaxImg, market.IsMaxLimit());

    const PropList shelves = market.GetCapacityProps();
    m_panel->CapacityContent->SetData<PropItem2>(shelves);
    SetShown(m_panel->EmptyShelves, shelves.empty());
    m_panel->ManagerNode->SetData<ManagerNode>({DataStatic::player->GetManagerById(Const::SupermarketManagerId)});
    m_panel->BonusText->SetText(Format("{0}/{1}", market.CurConstructionPoints(), market.MaxConstructionPoints()));
    m_panel->MenueContent->SetData<MenuNode>(models_);
    UpdateProduceBar();
}

void SupermarketPanel::UpdateProduceBar() {
    m_panel->BonusBar->SetFillAmount(SupermarketManager::Inst().GetProduceProgress());
}

// Valid only after UpdateInfo has filled the menu, and for Game only when Init added that row.
const MenuNodeCom& SupermarketPanel::Row(eSupermarketMenueType type) const {
    return *m_panel->MenueContent->GetItem<MenuNode>(static_cast<int>(type))->m_panel;
}

void SupermarketPanel::InspectGuide() {
    // A lesson still in its delay would otherwise start its guide on top of the one chosen below.
    lesson_.Stop();
    GuideManager& guide = GuideManager::Ins();
    if (!guide.isPass(GuideId::SupermarketCapacity)) {
        guide.StartGuide(GuideId::SupermarketCapacity, m_panel->CapacityImg, true);
    } else if (!guide.isPass(GuideId::SupermarketBonus)) {
        guide.StartGuide(GuideId::SupermarketBonus, m_panel->BonusImg, true);
    } else if (!guide.isPass(GuideId::SupermarketStock)) {
        lesson_ = StartRoutine(TeachStocking());
    } else if (!guide.isPass(GuideId::SupermarketCollect)) {
        // Selling is taught before collecting. Because this branch depends on the collect step, a
        // player who has passed that one is not sent back to the sale.
        lesson_ = StartRoutine(guide.isPass(GuideId::SupermarketSale) ? TeachCollecting() : TeachSelling());
    }
}

Routine SupermarketPanel::TeachStocking() {
    co_await RealSeconds(kGuideDelay);
    GuideManager::Ins().StartGuide(GuideId::SupermarketStock, Row(eSupermarketMenueType::Order).Btn->OwnerRef());
}

Routine SupermarketPanel::TeachSelling() {
    // Stays in force after this routine ends, until TeachCollecting replaces it with -1.
    SupermarketManager::Inst().SetBonusProduceTime(kLessonPeriod);
    // Started before the shelves are stocked, so that a sale brought on by the new goods finds the
    // step already open.
    GuideManager::Ins().StartGuide(GuideId::SupermarketSale, m_panel->BonusImg);
    StockOneCase();
    co_await RealSeconds(kLessonTimeout);
    // The sale may have completed the step during the wait. Only if it has not is the guide pushed
    // on, so the player is not left waiting for a sale that does not come.
    if (!GuideManager::isPass(GuideId::SupermarketSale)) GuideManager::Ins().NextGuideModel(true);
}

Routine SupermarketPanel::TeachCollecting() {
    // The sale that ended the last step may still be under way.
    co_await RealSeconds(kGuideDelay);
    SupermarketManager& market = SupermarketManager::Inst();
    market.SetBonusProduceTime(-1);
    // The guide waits for a button that only works with a point to collect.
    if (market.CurConstructionPoints() == 0) {
        StockOneCase();
        market.ProduceBonus(1);
    }
    GuideManager::Ins().StartGuide(GuideId::SupermarketCollect,
                                   Row(eSupermarketMenueType::Produce).GetGemBtn->OwnerRef());
}
