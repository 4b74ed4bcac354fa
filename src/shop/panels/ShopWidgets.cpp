/*
 * Holds the countdown and the small drawing helpers shared by the shop's screens. A Countdown
 * keeps an end time on the clock; its owner sets the callbacks, starts it and calls Update every
 * frame.
 */
#include "shop/panels/ShopWidgets.h"

#include "engine/core/Clock.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/ui/widgets/SpriteCreate.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

void Countdown::Start(double seconds) {
    if (seconds <= 0) return Stop();
    end_ = Clock::Now().AddSeconds(seconds);
    shown_ = std::ceil(seconds);
    onTick(shown_);
}

void Countdown::Update() {
    if (!end_) return;
    // Rounded up and compared with the last value, so onTick runs once per second shown: a start
    // at 2.4 gives 3, 2 and 1, then onEnd.
    const double left = std::ceil(*end_ - Clock::Now());
    if (left <= 0) {
        // Stopped first, because onEnd may start the count again and a later Stop would undo that.
        Stop();
        onEnd();
    } else if (left != shown_) {
        onTick(shown_ = left);
    }
}

void ShopWidgets::ShowTip(const Ref<SurpButton>& button, ShopTip tip) {
    EvtDispatcher::Trigger(Events::UpdateShopTipsView, {button->Owner().Position(), static_cast<int>(tip)});
}

std::string ShopWidgets::DiscountText(const ShopItemInfo& offer) {
    constexpr int kFigureSize = 40;
    constexpr int kWordSize = 26;
    return Localize("Common_xOff", std::lround(offer.Discount() * 100), kFigureSize, kWordSize);
}

void ShopWidgets::ShowOnlyChild(const SceneObject& parent, int index) {
    for (int child = 0; child < parent.ChildCount(); ++child) parent.Child(child)->SetActive(child == index);
}

void ShopWidgets::ShowCurrency(bool isMoney, Image& picture) {
    picture.SetSprite(isMoney ? ShopItemInfo::GetIconUrl(ShopItemType::Money, ThemeImgType::Crash2) : "Shop/star_02");
}

void ShopWidgets::ShowPiece(const SceneObject& view, int houseId, int column, int row) {
    const std::string blueprint = DataStatic::player->GetVillageHouseById(houseId)->GetHouseIcon() + "_blue";
    view.Find<SpriteCreate>("")->Init(column, row, blueprint);
}

void ShopWidgets::ShowPiece(const SceneObject& view, const PropModel& piece) {
    constexpr int kAcross = 3;
    // Pieces run row by row from quality 1: quality 6 gives index 5, so column 2 and row 1.
    const int index = piece.GetQuality() - 1;
    ShowPiece(view, piece.GetType2(), index % kAcross, index / kAcross);
}
