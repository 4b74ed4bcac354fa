/*
 * Draws a manager's card as a list row or as a plain reward display, and decides what a tap on it
 * does. UpdateView stores the manager and then picks the hired or unhired look. For the unhired
 * look, tutorial progress, production goals and the state of the workplace decide whether the
 * manager can be hired. That result ends up in canTouch, which OnClickItem reads to choose between
 * the details pop-up and a hint.
 */
#include "screens/managers/ManagerNode.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/DetailsPanel.h"
#include "screens/managers/ManagerLooks.h"
#include "screens/popups/PromptPopPanel.h"

QUELLAN_COMPONENT(ManagerNodeCom);
QUELLAN_COMPONENT(ManagerCardItemCom);

namespace {

constexpr int kSupermarketManager = 19;
constexpr float kMysteryFontSize = 46;
constexpr float kGoalFontSize = 30;

/// A manager who only applies once the factory has done enough of something.
struct Goal {
    // Matched against the manager's id; a manager listed here is judged by the count alone and
    // HasPost is not asked.
    int managerId;
    int (PlayerRecordModel::*count)() const;
    int needed;
    const char* textKey;
};

constexpr Goal kGoals[] = {
    {11, &PlayerRecordModel::GetProducedQuellanNum, 50, "MainPanel_TransportedMission"},
    {12, &PlayerRecordModel::GetSoldQuellanNum, 30, "MainPanel_ProductsSoldMission"},
    {13, &PlayerRecordModel::GetOrderFinishedNum, 5, "MainPanel_OrdersProceededMission"},
};

struct Availability {
    bool canBeHired = false;
    /// How far the player is from a goal; empty when the reason is kept a mystery.
    std::string goalText;
};

// Tells whether the workplace is ready for a manager. The supermarket manager is recognised by id
// before the type is looked at. A selling manager needs at least one card, spare or used, and a
// village manager an unlocked house plus either the passed tutorial or a spare card.
bool HasPost(const std::shared_ptr<ManagerModel>& manager) {
    const PlayerModel& player = *DataStatic::player;
    if (manager->GetId() == kSupermarketManager) return player.SMModel()->IsUnlocked();
    switch (manager->GetManagerType()) {
        case eManagerType::Construction: return true;
        case eManagerType::Selling: return manager->GetUnusedCardNum() + manager->GetusedCardNum() > 0;
        case eManagerType::Village: {
            const auto house = player.GetVillageHouseByManager(manager);
            const bool isIntroduced =
                GuideManager::isPass(GuideId::HireVillageManager) || manager->GetUnusedCardNum() > 0;
            return house && isIntroduced && house->GetIsUnlock();
        }
        default: {
            const auto machine = player.GetMachineByManager(manager);
            return machine && machine->IsUnlocked();
        }
    }
}

// Before the first-chest tutorial is passed nobody can be hired and no reason is given. After
// that, manager 12 with 18 sold gets a text with 18 and 30 and stays closed until the count
// reaches 30.
Availability AvailabilityOf(const std::shared_ptr<ManagerModel>& manager) {
    if (!GuideManager::isPass(GuideId::FirstChest)) return {};
    const Goal* goal = std::ranges::find(kGoals, manager->GetId(), &Goal::managerId);
    if (goal == std::end(kGoals)) return {HasPost(manager)};
    const int count = (*DataStatic::playerRecord.*goal->count)();
    return {count >= goal->needed, Localize(goal->textKey, count, goal->needed)};
}

}  // namespace

void ManagerNode::Init() { Listen(Events::OnManagerCardTip, Bind(this, &ManagerNode::OnManagerCardTip)); }

void ManagerNode::UpdateView(int, const std::shared_ptr<ManagerModel>& manager) {
    // The exchange stores the new manager and returns the old one, so the red dot is registered
    // again only when the row changes hands. The drawing below reads mModel_ and must come after
    // it.
    if (std::exchange(mModel_, manager) != manager)
        m_panel->redPointCom->Regist(RedPointManager::ManagerPath(*manager));
    const bool isHired = manager->IsUnlocked();
    m_panel->LevelTextTxt->SetText(Format("LV.{0}", manager->GetLv()));
    SetShown(m_panel->SelectImg, isHired);
    SetShown(m_panel->ProgressBgImg, isHired);
    SetShown(m_panel->LevelImg, isHired);
    isHired ? ShowHired() : ShowUnhired();
}

void ManagerNode::ShowView(const std::shared_ptr<ManagerModel>& manager) {
    mModel_ = manager;
    canTouch = false;
    // Whatever shows the card decides what a tap on it means.
    m_panel->Find<Image>("")->SetRaycastTarget(false);
    ShowPortrait();
    ShowCards(false);
    // Before the hire the level-0 figure is paid to no one, so the card shows no bonus, as in the managers' list.
    ShowBonus(UpgradeLooks::MoneyIcon(), manager->IsUnlocked() ? manager->GetCurrentAddPlus() : 0);
    SetShown(m_panel->ProgressBgImg, true);
    SetShown(m_panel->LevelImg, false);
    // ShowCards has just shown this icon, so it has to be hidden after that call.
    SetShown(m_panel->LvUpIconImg, false);
}

void ManagerNode::ShowHired() {
    canTouch = true;
    ShowPortrait();
    ShowCards(mModel_->GetLv() >= Const::MANAGER_MAX_LEVEL);

    // A money bonus on a machine comes first; otherwise the speed bonus is shown. Village managers
    // pass 0, which hides the badge.
    const bool servesMachine = DataStatic::player->GetMachineByManager(mModel_) != nullptr;
    if (servesMachine && mModel_->GetCurrentAddPlus() > 0) {
        ShowBonus(UpgradeLooks::MoneyIcon(), mModel_->GetCurrentAddPlus());
    } else {
        ShowBonus(ImgNameConst::Card_SpeedIcon,
                  mModel_->GetManagerType() == eManagerType::Village ? 0 : mModel_->GetCurrentSpdPlus());
    }
}

void ManagerNode::ShowUnhired() {
    const Availability availability = AvailabilityOf(mModel_);
    canTouch = availability.canBeHired;
    m_panel->ManagerBg->SetSprite(mModel_->GetCardDis());
    m_panel->ManagerBg->SetColor(ManagerLooks::CardColor());
    m_panel->ManagerIcon->SetSprite(mModel_->GetCardDisShadow());
    m_panel->ManagerIcon->SetColor(ManagerLooks::SilhouetteColor());
    SetShown(m_panel->ManagerIcon, true);
    SetShown(m_panel->AddInfoBg, false);
    SetShown(m_panel->UnLockBtn, canTouch);
    SetShown(m_panel->Tips, !canTouch);
    m_panel->Tips->SetText(availability.goalText.empty() ? "???" : availability.goalText);
    m_panel->Tips->SetFontSize(availability.goalText.empty() ? kMysteryFontSize : kGoalFontSize);
}

void ManagerNode::ShowPortrait() {
    m_panel->ManagerBg->SetSprite(mModel_->GetCard());
    m_panel->ManagerBg->SetColor(Color::White());
    m_panel->SelectImg->SetSprite(ImgNameConst::CardToplight.at(mModel_->GetStar()));
    // The hired portrait is drawn on ManagerBg itself, so the silhouette on top of it must go.
    SetShown(m_panel->ManagerIcon, false);
    SetShown(m_panel->UnLockBtn, false);
    SetShown(m_panel->Tips, false);
}

void ManagerNode::ShowCards(bool isMax) {
    m_panel->ProgressBarImg->SetSprite(isMax ? ImgNameConst::Card_upgrade_green : ImgNameConst::Card_upgrade_blue);
    m_panel->ProgressBarImg->SetFillAmount(isMax ? 1 : ManagerLooks::CardShare(*mModel_));
    m_panel->ProgressTxt->SetText(isMax ? Localize("Common_Max") : ManagerLooks::CardCount(*mModel_));
    SetShown(m_panel->LvUpIconImg, !isMax);
}

// A factor of 0 hides the badge. Below 100 the number is written out by ToText; from 100 on
// GetNumStr formats it.
void ManagerNode::ShowBonus(const std::string& icon, float factor) {
    constexpr float kShortFormFrom = 100;
    SetShown(m_panel->AddInfoBg, factor > 0);
    m_panel->AddInfoIcon->SetSprite(icon);
    m_panel->AddInfoTxt->SetText("X" + (factor >= kShortFormFrom ? StringUtils::GetNumStr(factor) : ToText(factor)));
}

void ManagerNode::OnClickItem() {
    if (canTouch) return DetailsPanel::AddDetailPanel(mModel_);
    // A closed card gives a hint only if the player holds a spare card for it. The hint names the
    // machine or the supermarket; for other managers nothing happens.
    if (!mModel_ || mModel_->GetUnusedCardNum() < 1) return;

    if (const auto machine = DataStatic::player->GetMachineByManager(mModel_)) {
        PromptPopPanel::ShowStr(Localize("WorkerPanel_UnlockField", machine->GetAssetName(false), ""));
    } else if (mModel_->GetManagerType() == eManagerType::Supermarket) {
        PromptPopPanel::ShowStr(Localize("WorkerPanel_UnlockField", Localize("SupermarketBuildPanel_SuperMarket"), ""));
    }
}

// False stops the pulse and resets the scale, since the button may be caught part way to 0.8. A
// repeated true leaves a running pulse alone, so tweens do not pile up.
void ManagerNode::OnManagerCardTip(const Payload& payload) {
    if (!payload.Get<bool>(0)) {
        unlockTween_.Kill();
        m_panel->UnLockBtn->SetLocalScale(1);
    } else if (!unlockTween_.IsActive()) {
        unlockTween_ = Tween::Scale(m_panel->UnLockBtn, 0.8f, 0.5f).SetEase(Ease::Linear).Yoyo();
    }
}

void ManagerCardItemCom::OnStart() {
    // The id is read at the moment of the tap, so a SetCardId made after the start still counts.
    Find<Button>("Button")->onClick.Add(
        Closure(this, [this] { EvtDispatcher::Trigger(Events::OnClickManagerCard, {cardId_}); }));
}
