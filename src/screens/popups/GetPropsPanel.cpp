/*
 * Shows a list of props one at a time and runs the waiting callbacks after the last. OpenUI grants
 * the props if asked, stores the callback and restarts the panel; from there taps lead through
 * NextProp to Finish. A tap counts only once the entrance tween has completed. Props announced by
 * the RevealProp event come in through the same door.
 */
#include "screens/popups/GetPropsPanel.h"

#include "data/ImgNameConst.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ManagerModel.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "screens/managers/ManagerNode.h"

QUELLAN_COMPONENT(GetPropsPanelCom);

void GetPropsPanel::OpenUI(PropList props, bool isShow, std::string title, Action over) {
    if (props.empty()) return over();
    const auto panel = Mgr::uiMgr->Add<GetPropsPanel>();
    // Lives until OpenUI returns, so the grant below falls within the Reward scope.
    const Ledger::SourceScope source(Ledger::Source::Reward);
    if (!isShow) DataStatic::player->AddProp(props, false);
    // Added to the list, not put in place of it: a reveal that is interrupted still owes its
    // earlier callbacks.
    panel->overs_.push_back(std::move(over));
    panel->Restart(std::move(props), std::move(title));
}

void GetPropsPanel::Init() {
    manager_ = EmbedRow<ManagerNode>(m_panel->ManagerCard);
    m_panel->Btn->onClick.Add(Bind(this, &GetPropsPanel::NextProp));
    m_panel->NodeTween->onComplete.Add(Closure(this, [this] { canClick_ = true; }));
}

void GetPropsPanel::Close() {
    manager_->Dispose();
    UIObject::Close();
}

void GetPropsPanel::Restart(PropList props, std::string title) {
    propModels_ = std::move(props);
    index_ = 0;
    canClick_ = false;
    m_panel->TitleTxt->SetText(std::move(title));
    // Needs at least one prop, which OpenUI has checked.
    ShowProp(*propModels_.front());
}

void GetPropsPanel::ShowProp(const PropModel& prop) {
    const bool isCard = prop.GetPropType() == PropType::ManagerSoul;
    SetShown(m_panel->ManagerCard, isCard);
    SetShown(m_panel->PropIconImg, !isCard);
    if (isCard) {
        const auto manager = DataStatic::player->GetManagerById(prop.GetType2());
        manager_->ShowView(manager);
        m_panel->CashTitleTxt->SetText(manager->GetName());
        m_panel->RewardIconImg->SetSprite(ImgNameConst::CardQuality.at(manager->GetStar()));
    } else {
        m_panel->PropIconImg->SetSprite(prop.GetBigIconUrl());
        m_panel->CashTitleTxt->SetText(prop.GetName());
        m_panel->RewardIconImg->SetSprite(prop.GetIconUrl());
    }
    // Rewards are revealed, purchases never: the figure is what a reward pays.
    m_panel->numTxt->SetText("+ " + StringUtils::GetNumStr(DataStatic::player->GrantedAmount(prop)));
    m_panel->NodeTween->Restart();
    m_panel->TextTween->Restart();
}

void GetPropsPanel::NextProp() {
    if (!canClick_) return;
    // With two props the first tap makes the index 1 and shows the second; the next makes it 2 and
    // finishes.
    if (++index_ < propModels_.size()) return ShowProp(*propModels_[index_]);
    Finish();
}

void GetPropsPanel::Finish() {
    // The member is emptied before the callbacks run, so one that opens a new reveal adds to a
    // fresh list and not to the one being walked.
    for (const Action& over : std::exchange(overs_, {})) Guarded(over);
    DataStatic::player->UpdateSlotRewardInfo();
    // The index is at least 1 on arrival here, and only Restart sets it back to 0. Zero therefore
    // means that a callback has started a new reveal in this panel, which must stay open.
    const bool wasGivenMoreToShow = index_ == 0;
    if (!wasGivenMoreToShow) CloseSelf();
}

namespace {

/// A prop granted where the player sees it happen, one at a time.
void RevealProp(const Payload& granted) {
    GetPropsPanel::OpenUI({granted.Get<PropPtr>(0)}, true, Localize("Common_REWARDS"), {});
}

[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::RevealProp, RevealProp), true);

}  // namespace
