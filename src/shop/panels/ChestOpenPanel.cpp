/*
 * Rolls a chest, grants and saves its contents at once, and then reveals them one by one. SetItem
 * queues the chest; DropChest plays the fall of the front one, and the end of that tween calls
 * NextReward, as each later tap does, until the chest is empty and the next one drops or the panel
 * closes. Because the granting comes first, skipping the reveal costs the player nothing.
 */
#include "shop/panels/ChestOpenPanel.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/managers/ManagerNode.h"
#include "services/system/panels/CloudPanel.h"
#include "shop/panels/ChestRewardPanel.h"
#include "shop/panels/ShopWidgets.h"

QUELLAN_COMPONENT(ChestOpenPanelCom);

namespace {

/// The first free chest is the tutorial's.
ChestReward RollAndGrant(ChestType type) {
    // Read before PassGuide below, which would change the answer.
    const bool isFirst = !GuideManager::isPass(GuideId::ChestOpened);
    if (type == ChestType::ShopPanel_FREECHEST && isFirst) type = ChestType::ShopPanel_GUIDE;
    const ChestReward chest = RollChest(type);
    const Ledger::SourceScope source(Ledger::Source::Chest);
    DataStatic::player->AddProp(chest.RewardPropModels, false, false);
    DataStatic::player->Save();
    // Tests the type again because a caller can also ask for the tutorial's chest directly.
    if (type == ChestType::ShopPanel_GUIDE && isFirst) {
        GuideManager::Ins().PassGuide(GuideId::ChestOpened);
        GuideManager::Ins().NextGuideModel(false);
    }
    DataStatic::playerRecord->RecordOpenChest_Daily();
    return chest;
}

std::string NameOf(const PropModel& reward) {
    if (reward.GetPropType() == PropType::HouseDebris) {
        return Localize(DataStatic::player->GetVillageHouseById(reward.GetType2())->GetName());
    }
    // A currency other than money is named as stars, and Display makes the same two-way split for
    // the icon.
    if (reward.GetPropType() != PropType::Currency) return reward.GetName();
    return Localize(reward.GetPropId() == Const::Money ? "ShopPanel_CASH" : "ShopPanel_STAR");
}

/// A chest that a reward grants opens where the player is.
void OpenGrantedChest(const Payload& chest) { ChestOpenPanel::OpenChest(chest.Get<ChestType>(0), chest.Get<bool>(1)); }

// Exists only for its initialiser, which registers the listener during static initialisation,
// before any panel is opened.
[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::OpenChest, OpenGrantedChest), true);

}  // namespace

ChestOpenPanel::ChestOpenPanel() {
    uiLayer = eUILayer::Pop;
    canBack = false;
}

void ChestOpenPanel::OpenChest(ChestType type, bool isShow) {
    if (isShow) return Mgr::uiMgr->Add<ChestOpenPanel>()->SetItem(type, false);
    // The same grant without a reveal. The red points are inspected here because no panel will do
    // it on closing.
    RollAndGrant(type);
    RedPointManager::InspectManager();
}

void ChestOpenPanel::OpenChapterChest(ChestType type) { Mgr::uiMgr->Add<ChestOpenPanel>()->SetItem(type, true); }

void ChestOpenPanel::Init() {
    managerNode_ = EmbedRow<ManagerNode>(m_panel->ManagerCard);
    m_panel->SkipBtn->onClick.Set(Bind(this, &ChestOpenPanel::Skip));
    m_panel->ChestTween->onComplete.Set(Bind(this, &ChestOpenPanel::NextReward));
    EveryFrame(Bind(this, &ChestOpenPanel::OnPress));
}

void ChestOpenPanel::Show() {
    // Has to be read before the base class shows the panel.
    const bool wasHidden = !IsShown();
    UIPanel::Show();
    // A panel without a queued chest has nothing to replay; SetItem starts the first one itself.
    if (!wasHidden || rewardStep_.empty()) return;
    // Another panel came between, such as the reveal of a bundle's coupons, and hiding stopped the animations.
    const ChestReward& chest = rewardStep_.front();
    // Repeats the step that was interrupted. The front reward is still in the list, since
    // NextReward removes it only when moving past it.
    isShowingReward_ ? Display(*chest.RewardPropModels.front(), chest.CType) : DropChest();
}

void ChestOpenPanel::Close() {
    managerNode_->Dispose();
    UIPanel::Close();
    RedPointManager::InspectManager();
    // Only a panel that held a chapter's chest reports back, and only while the cloud panel
    // exists.
    const auto journey = Mgr::uiMgr->Get<CloudPanel>();
    if (cloud_ && journey) journey->SceneChangeAnimOver();
}

void ChestOpenPanel::SetItem(ChestType type, bool cloud) {
    ChestReward chest = RollAndGrant(type);
    // Skip needs the full list, while the queued one shrinks as rewards are shown. The copies must
    // be taken before the chest is moved into the queue.
    for (const PropPtr& reward : chest.RewardPropModels) allRewards_.push_back(reward->Copy());
    rewardStep_.push_back(std::move(chest));
    cloud_ |= cloud;
    SetShown(m_panel->Bg, !cloud_);
    SetShown(m_panel->SkipBtn, !cloud_);
    // A size of 1 means that nothing else was playing. A second chest makes it 2 and waits until
    // NextReward has finished the first.
    if (rewardStep_.size() == 1) DropChest();
}

void ChestOpenPanel::DropChest() {
    // The child is the type's value less one, and never below 0: type 3 uses child 2, while types
    // 0 and 1 both use child 0.
    const int look = std::max(static_cast<int>(rewardStep_.front().CType) - 1, 0);
    ShopWidgets::ShowOnlyChild(*m_panel->Chest, look);
    const Ref<SceneObject> model = m_panel->Chest->Child(look);
    SetShown(model->Find("Podium"), !cloud_);
    SetShown(model->Find("Stage"), !cloud_);
    SetShown(model->Find("Cloud"), cloud_);
    // Also clears isShowingReward_, so taps during the fall are ignored.
    ShowRewardNodes(false);
    // A shake still pending from the previous chest's last reward must not carry over into this
    // opening.
    m_panel->ChestAnimator->ResetTrigger("Shake");
    m_panel->ChestAnimator->SetTrigger("Open");
    m_panel->ChestAnimator->Refresh();
    m_panel->ChestTween->Restart();
}

void ChestOpenPanel::OnPress() {
    if (isShowingReward_ && IsShown() && Input::PointerWentDown()) NextReward();
}

void ChestOpenPanel::NextReward() {
    PropList& rewards = rewardStep_.front().RewardPropModels;
    // Nothing is on show yet when the fall ends, so nothing is removed then. With two rewards, the
    // fall shows the first, one tap replaces it with the second, and another tap empties the
    // chest.
    if (isShowingReward_) rewards.erase(rewards.begin());
    if (!rewards.empty()) return Display(*rewards.front(), rewardStep_.front().CType);
    rewardStep_.pop_front();
    isShowingReward_ = false;
    rewardStep_.empty() ? CloseSelf() : DropChest();
}

void ChestOpenPanel::Display(const PropModel& reward, ChestType chest) {
    // There are three layouts: a manager's card, a piece of a house under its two masks, and a
    // currency for everything else. Each part is shown or hidden every time, because the previous
    // reward may have used another layout.
    const bool isCard = reward.GetPropType() == PropType::ManagerSoul;
    const bool isPiece = reward.GetPropType() == PropType::HouseDebris;
    const bool isMoney = reward.GetPropId() == Const::Money;
    ShowRewardNodes(true);
    SetShown(m_panel->ManagerCard, isCard);
    SetShown(m_panel->PropIcon, !isCard && !isPiece);
    SetShown(m_panel->RewardIcon, !isPiece);
    SetShown(m_panel->BigMask, isPiece);
    SetShown(m_panel->SmallMask, isPiece);
    if (isCard) {
        managerNode_->ShowView(DataStatic::player->GetManagerById(reward.GetType2()));
        m_panel->RewardIcon->SetSprite(reward.GetRewardIconUrl());
    } else if (isPiece) {
        ShopWidgets::ShowPiece(*m_panel->HouseDebris_big, reward);
        ShopWidgets::ShowPiece(*m_panel->HouseDebris_small, reward);
    } else {
        ShopWidgets::ShowCurrency(isMoney, *m_panel->PropIcon);
        m_panel->RewardIcon->SetSprite(ShopItemInfo::GetIconUrl(isMoney ? ShopItemType::Money : ShopItemType::Star));
    }
    m_panel->CashTitle->SetText(Localize("ChestOpenPanel_ChestRewards", NameOf(reward)));
    // Shows what the player is granted, which may differ from the prop's own number. Money is
    // shortened, other amounts are written out.
    const BigInt granted = DataStatic::player->GrantedAmount(reward);
    m_panel->Num->SetText("+" + (isMoney ? StringUtils::GetNumStr(granted) : granted.ToString()));
    const bool isEpic = chest == ChestType::ShopPanel_EPICCHEST;
    m_panel->Light->SetSprite(isEpic ? ImgNameConst::RewardLight_Gold : ImgNameConst::RewardLight_blue);

    m_panel->ChestAnimator->SetTrigger("Shake");
    m_panel->RewardNode->Restart("RewardNode");
    m_panel->RewardCash->Restart();
    m_panel->Burst->Play();
}

// The flag changes together with the nodes, so OnPress accepts a tap only while a reward is
// displayed.
void ChestOpenPanel::ShowRewardNodes(bool shown) {
    isShowingReward_ = shown;
    SetShown(m_panel->CashTitle, shown);
    SetShown(m_panel->RewardNode, shown);
    SetShown(m_panel->RewardCash, shown);
    SetShown(m_panel->Hint, shown);
}

// Lists the rewards of every chest this panel was given, including those already revealed.
void ChestOpenPanel::Skip() {
    ChestRewardPanel::OpenChestReward(allRewards_);
    CloseSelf();
}
