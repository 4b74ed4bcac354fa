/*
 * Shows a timed buff with its length and grants it for an advert. Taking and declining both end in
 * EmptySlotFor, which tells the HUD how long to keep the slot empty; the close button skips it.
 */
#include "services/ads/panels/BuffOfferPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/PlayerInfo.h"
#include "screens/hud/MainPanel.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(BuffOfferPanelCom);

namespace {

// Seconds until the slot offers again.
constexpr float kWaitWithPass = 240;
// Counted from the end of the buff, since Grant adds the buff's length. A buff of 120 seconds
// empties the slot for 180 to 210.
constexpr float kLeastWaitAfterBuff = 60;
constexpr float kMostWaitAfterBuff = 90;
constexpr float kLeastWaitAfterDecline = 30;
constexpr float kMostWaitAfterDecline = 60;

}  // namespace

BuffOfferPanel::BuffOfferPanel(BuffType type, std::string name, const char* descriptionKey)
    : RewardOfferPanel(std::move(name)),
      type_(type),
      descriptionKey_(descriptionKey),
      buffTime_(DataStatic::player->GetBuffLength(type)) {}

void BuffOfferPanel::Init() {
    const ThemeImgType picture = type_ == BuffType::Double ? ThemeImgType::DoubleMoney : ThemeImgType::MachieAccel;
    m_panel->Icon->SetSprite(
        AppUtils::GetThemeSprite(picture, DataStatic::player->GetCurrentNormalChapter()->GetThemeType()));
    m_panel->Des->SetText(Localize(descriptionKey_, buffTime_));
    CloseOn(m_panel->CloseBtn);
    m_panel->CancelBtn->onClick.Add(Bind(this, &BuffOfferPanel::Decline));
    OfferOn(*m_panel->RewardBtn);
}

void BuffOfferPanel::Grant() {
    EmptySlotFor(buffTime_ + kLeastWaitAfterBuff, buffTime_ + kMostWaitAfterBuff);
    // The fraction of a second is dropped here, though the waits above keep it.
    DataStatic::player->AddBuff(BuffInfo::GetNew(type_, static_cast<int>(buffTime_)));
}

void BuffOfferPanel::Decline() {
    // A tap while the panel is already closing must not reset the slot's wait.
    if (!IsOpen()) return;
    CloseSelf();
    EmptySlotFor(kLeastWaitAfterDecline, kMostWaitAfterDecline);
}

void BuffOfferPanel::EmptySlotFor(float min, float max) const {
    // With the pass both bounds become 240, whatever the caller asked for, so declining waits as
    // long as accepting.
    if (DataStatic::shop->HasNoad()) min = max = kWaitWithPass;
    if (const auto hud = Mgr::uiMgr->Get<MainPanel>()) hud->ResetBuffActTime(type_, min, max);
}
