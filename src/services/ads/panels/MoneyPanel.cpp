/*
 * Offers money worth a few minutes of income in return for an advert. AddMoneyPanel decides
 * whether the offer may appear, Init fixes the sum, and Grant pays it and records the time that
 * HasWaited measures from.
 */
#include "services/ads/panels/MoneyPanel.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(MoneyPanelCom);

namespace {

// With the no-ads pass the money costs nothing, so there is less of it and it comes less often.
constexpr float kMinutes = 4.5f;
constexpr float kMinutesWithPass = 2;
// In game seconds, counted from the last time the offer was taken.
constexpr float kWait = 60;
constexpr float kWaitWithPass = 90;

// Counts as no pass while the shop's data is not loaded.
bool HasPass() { return DataStatic::shop && DataStatic::shop->HasNoad(); }

}  // namespace

void MoneyPanel::AddMoneyPanel() {
    if (HasWaited(kWait, kWaitWithPass) && GuideManager::isPass(GuideId::FirstOrderClaim))
        Mgr::uiMgr->Add<MoneyPanel>();
}

bool MoneyPanel::HasWaited(float withoutPass, float withPass) {
    const float last = DataStatic::lastGerFreeMoneyTime;
    // Zero stands for never taken, so the first offer needs no wait. If it was taken at 100, it
    // returns at 160 without the pass and at 190 with it.
    return last == 0 || static_cast<float>(Clock::Time()) - last >= (HasPass() ? withPass : withoutPass);
}

void MoneyPanel::Init() {
    const ThemeType theme = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    // Worked out once, so Grant pays the sum on screen. An income of 1000 gives 4500 without the
    // pass and 2000 with it.
    money_ = NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), HasPass() ? kMinutesWithPass : kMinutes);
    m_panel->Icon->SetSprite(AppUtils::GetThemeSprite(ThemeImgType::Crash2, theme));
    m_panel->MoneyIcon->SetSprite(AppUtils::GetThemeSprite(ThemeImgType::Money, theme));
    m_panel->Num->SetText(StringUtils::GetNumStr(money_));
    CloseOn(m_panel->CancelBtn);
    CloseOn(m_panel->CloseBtn);
    OfferOn(*m_panel->ConfirmBtn);
}

void MoneyPanel::Grant() {
    const Ledger::SourceScope source(Ledger::Source::Advert);
    DataStatic::player->AddMoney(money_, true);
    // Only a paid offer starts the wait; closing the panel does not.
    DataStatic::lastGerFreeMoneyTime = static_cast<float>(Clock::Time());
}
