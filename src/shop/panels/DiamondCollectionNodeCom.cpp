/*
 * Keeps the HUD's piggy button in step with the diamond bank through events. A refresh redraws
 * level, fill, red dot and shake, while collected diamonds add to a pending count that is spent as
 * falling gems on the return to the main screen. Whether the button is active depends on the guide
 * step ChestOpened, tested on binding and again when the shop tutorial ends.
 */
#include "shop/panels/DiamondCollectionNodeCom.h"

#include "data/Const.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/hud/TopPanel.h"
#include "shop/model/DiamondCollectionModel.h"
#include "shop/panels/DiamondCollectionPanel.h"

QUELLAN_COMPONENT(DiamondCollectionNodeCom);

namespace {

constexpr float kLeastFill = 0.1f;
constexpr int kMostFallingGems = 15;
constexpr float kFallGapSeconds = 0.05f;
constexpr float kGemSeconds = 1.5f;
/// Where the gems start, and how far from there they may.
constexpr Vec2 kFallFrom{0, 96};
constexpr float kScatter = 20;

}  // namespace

void DiamondCollectionNodeCom::OnBound() {
    // The HUD's template can be looked at without a game behind it.
    if (!DataStatic::player) return;
    m_selfBtn->onClick.Set([] { Mgr::uiMgr->Add<DiamondCollectionPanel>(); });
    Listen(Events::OnRefreshDiamondCollectionUI, Bind(this, &DiamondCollectionNodeCom::UpdateUI));
    Listen(Events::OnBackToMain, Bind(this, &DiamondCollectionNodeCom::OnBackToMain));
    Listen(Events::OnDiamondCollected, Bind(this, &DiamondCollectionNodeCom::OnDiamondCollected));
    Listen(Events::OnShopPanelTutorialFinish, Bind(this, &DiamondCollectionNodeCom::OnTutorialFinish));
    UpdateUI();
    OnTutorialFinish();
}

void DiamondCollectionNodeCom::UpdateUI() {
    const auto bank = DataStatic::player->DCModel();
    // A capacity of 0 counts as 1 here, which avoids a division by zero.
    const float fill = static_cast<float>(bank->CurrentDiamond()) / static_cast<float>(std::max(bank->Capacity(), 1));
    m_piggy->SetSprite(Format("DiamondCollection/piggy_lv0{0}", bank->Lv()));
    // 30 diamonds of 1000 would fill 0.03 and are drawn as 0.1, so the ring is never quite empty.
    m_piggy->SetFillAmount(std::max(fill, kLeastFill));
    // The background stops at level 2, so a level 3 bank reuses that picture.
    m_piggyBg->SetSprite(Format("DiamondCollection/piggy_lv0{0}_bg", std::min(bank->Lv(), 2)));
    m_icon->SetSprite(Format("DiamondCollection/pic_piggy_lv0{0}", bank->Lv()));
    SetShown(m_redPoint, bank->CanLevelUp());
    UpdateAnim(bank->CanLevelUp());
}

void DiamondCollectionNodeCom::UpdateAnim(bool shakes) {
    // Refreshes come often without a change of state; returning here keeps them from restarting a
    // shake that is under way.
    if (std::exchange(animState_, shakes) == shakes) return;
    shakes ? m_shake->Restart() : m_shake->Rewind();
}

void DiamondCollectionNodeCom::OnTutorialFinish() { Owner().SetActive(GuideManager::isPass(GuideId::ChestOpened)); }

void DiamondCollectionNodeCom::OnDiamondCollected(const Payload& payload) {
    animateDiamondCount_ += payload.Get<int>(0);
    const auto topBar = Mgr::uiMgr->Get<TopPanel>();
    if (payload.Get<bool>(1) && topBar) topBar->ResourceAnim(Const::Gem, Owner().Position());
}

void DiamondCollectionNodeCom::OnBackToMain() {
    // The count is cleared before the active check, so gems gathered while the button is inactive
    // are dropped, not saved up. With 40 pending, 15 fall, starting 0.05 s to 0.75 s from now, and
    // the other 25 are not drawn.
    const int gems = std::min(std::exchange(animateDiamondCount_, 0), kMostFallingGems);
    if (!Owner().IsActive()) return;
    for (int gem = 1; gem <= gems; ++gem) StartRoutine(CreateNewBox(kFallGapSeconds * static_cast<float>(gem)));
}

Routine DiamondCollectionNodeCom::CreateNewBox(float delay) {
    co_await Seconds(delay);
    const Ref<SceneObject> gem = m_diamond->Clone(&Owner());
    // Starts at x from -20 to 20 and y from 76 to 116.
    gem->SetLocalPosition(Vec3(kFallFrom + Random::InsideUnitCircle() * kScatter, 0));
    gem->SetActive(true);
    Tween::Delay(gem.Get(), kGemSeconds).OnComplete(Closure(gem.Get(), [gem] { gem->Destroy(); }));
}
