/*
 * Builds a summary of chest rewards as a list whose cells shrink and fade into place. Scrolling is
 * off from Init until the last cell has landed, when that cell triggers OnChestRewardLoaded and
 * the panel, which listens for it, switches the view on. Each cell sorts its reward into card,
 * piece or currency, and that choice decides which nodes show and how the amount is written.
 */
#include "shop/panels/ChestRewardPanel.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "factory/model/ManagerModel.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "shop/model/ChestSummary.h"
#include "shop/panels/ShopWidgets.h"

QUELLAN_COMPONENT(ChestRewardPanelCom);
QUELLAN_COMPONENT(ChestRewardNodeCom);

namespace {
constexpr float kDropSeconds = 0.3f;
constexpr float kDropScale = 3;
}  // namespace

void ChestRewardPanel::OpenChestReward(const PropList& chestRewards) {
    Mgr::uiMgr->Add<ChestRewardPanel>()->m_panel->Content->SetData_anim<ChestRewardNode>(SummariseChests(chestRewards));
}

void ChestRewardPanel::Init() {
    CloseOn(m_panel->ClaimBtn);
    m_panel->Reward->SetEnabled(false);
    Listen(Events::OnChestRewardLoaded, Closure(this, [this] { m_panel->Reward->SetEnabled(true); }));
}

void ChestRewardNode::UpdateView(int, const PropPtr& reward) {
    const bool isCard = reward->GetPropType() == PropType::ManagerSoul;
    const bool isPiece = reward->GetPropType() == PropType::HouseDebris;
    // Whatever is neither card nor piece counts as currency, and a currency other than money is
    // drawn as a star.
    const bool isCurrency = !isCard && !isPiece;
    SetShown(m_panel->Icon, isCurrency);
    SetShown(m_panel->ManagerIcon, isCard);
    // Cards use this node too, for the picture of their quality; pieces have SmallMask in its
    // place.
    SetShown(m_panel->PropIcon, !isPiece);
    SetShown(m_panel->BigMask, isPiece);
    SetShown(m_panel->SmallMask, isPiece);
    // Only money is shortened; order coins, cards and pieces are counted out in full.
    const bool isMoney = reward->GetPropId() == Const::Money;
    const std::string amount = isMoney ? StringUtils::GetNumStr(reward->GetPropNum()) : reward->GetPropNum().ToString();
    // Five cards read "+5", five order coins just "5".
    m_panel->Amount->SetText((isCurrency ? "" : "+") + amount);
    if (isCard) {
        ShowCards(*reward);
    } else if (isPiece) {
        ShopWidgets::ShowPiece(*m_panel->HouseDebris_big, *reward);
        ShopWidgets::ShowPiece(*m_panel->HouseDebris_small, *reward);
    } else {
        ShopWidgets::ShowCurrency(isMoney, *m_panel->Icon);
        m_panel->PropIcon->SetSprite(ShopItemInfo::GetIconUrl(isMoney ? ShopItemType::Money : ShopItemType::Star));
    }
    DropIn();
}

void ChestRewardNode::ShowCards(const PropModel& cards) {
    const auto manager = DataStatic::player->GetManagerById(cards.GetType2());
    m_panel->CardArt->SetSprite(manager->GetCard());
    m_panel->PropIcon->SetSprite(ImgNameConst::CardQuality.at(manager->GetStar()));
    ShopWidgets::ShowOnlyChild(*m_panel->Toplight, manager->GetStar());
    // The rewards are granted beforehand, so the unused count already includes these cards. For a
    // locked manager, 3 cards here with 3 unused means none were held before, and the badge shows;
    // 3 here with 5 unused means 2 were, and it stays hidden.
    SetShown(m_panel->NewBadge, !manager->IsUnlocked() && cards.GetPropNumToInt() >= manager->GetUnusedCardNum());
}

void ChestRewardNode::DropIn() {
    gameObject->SetLocalScale(kDropScale);
    gameObject->Find<CanvasGroup>("")->SetAlpha(0);
    Tween::Scale(gameObject, 1, kDropSeconds).SetEase(Ease::Linear);
    // Halfway, at 0.15 s, the cell has twice its final size and half its opacity. Only the fade
    // carries a completion step, so one drop sends the event at most once.
    Tween::Fade(gameObject, 1, kDropSeconds).SetEase(Ease::Linear).OnComplete(Closure(this, [this] {
        if (lastItem) EvtDispatcher::Trigger(Events::OnChestRewardLoaded);
    }));
}
