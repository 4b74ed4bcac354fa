/*
 * Fills a build panel in its two states, the offer before the start and the countdown after it.
 * Both pass through ShowButtons, which leaves one of the three action buttons showing.
 */
#include "screens/popups/BuildPanelView.h"

#include "data/Const.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/GemPrice.h"

void BuildPanelView::ShowOffer(const char* descKey, int seconds, int cost) {
    ShowButtons(false);
    DescTxt->SetText(Localize(descKey));
    ProgressFill->SetFillAmount(1);
    ProgressTxt->SetText(TimeUtils::GetTimeStrExact(seconds));
    CostTxt->SetText(StringUtils::GetNumStr(cost));
    BuildBtn->SetInteractable(DataStatic::player->GetCurrentMoney() >= cost);
}

int BuildPanelView::ShowProgress(double secondsLeft, int seconds) {
    ShowButtons(true);
    DescTxt->SetText(Localize("SupermarketBuildPanel_UnderConstruction"));
    // The bar grows as the wait shrinks: with 30 of 120 seconds left it stands at 0.75. `seconds`
    // must not be 0.
    ProgressFill->SetFillAmount(static_cast<float>(1 - secondsLeft / seconds));
    ProgressTxt->SetText(TimeUtils::GetTimeStrExact(secondsLeft));
    ADBtn->SetTitle(Localize("SupermarketBuildPanel_Skip30minutes"));

    // Capped at UnlockCostMax. The capped figure is both shown and returned, so the caller works
    // with the price on the button.
    const int gems = std::min(AppUtils::GetGemSkipNum(static_cast<float>(secondsLeft)), Const::UnlockCostMax);
    GemPrice::Show(*AcceptText, gems);
    return gems;
}

void BuildPanelView::ShowButtons(bool isStarted) {
    const bool hasNoAds = DataStatic::shop->HasNoad();
    SetShown(BuildBtn, !isStarted);
    SetShown(ADBtn, isStarted && !hasNoAds);
    SetShown(AcceptBtn, isStarted && hasNoAds);
}
