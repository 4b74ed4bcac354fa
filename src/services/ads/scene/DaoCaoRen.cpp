/*
 * Switches a figure between away and on offer, with reward_ as the state: null while it is away,
 * set while its bubble stands in the HUD. OnUpdate counts the absence and calls Announce, which
 * prices the reward and shows both. A tap on the figure or its bubble leads through OnClick to an
 * advert, whose callback Pay hands over the reward and starts the next absence.
 */
#include "services/ads/scene/DaoCaoRen.h"

#include "data/Const.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "screens/bubbles/BubbleInfo.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(DaoCaoRen);

namespace {

constexpr float kMinutesOfIncome = 4.5f;
constexpr float kAwayWithPass = 300;
constexpr Vec3 kBubbleOffset(0, 10, 0);

}  // namespace

void DaoCaoRen::OnCreate() {
    Gobj->SetActive(false);
    EvtDispatcher::AddListener(Events::OnClickBubble, Bind(this, &DaoCaoRen::OnClickBubble));
    EvtDispatcher::AddListener(Events::OnMachineLvChange, Bind(this, &DaoCaoRen::OnMachineLvChange));
}

void DaoCaoRen::OnUpdate() {
    if (reward_) return;
    // Time counts only while reward_ is null, so at a CD of 100 the next visit comes 100 game
    // seconds after the last payment.
    awayFor_ += Clock::DeltaTime();
    if (awayFor_ < CD) return;
    awayFor_ = 0;
    Announce();
}

void DaoCaoRen::OnClick() {
    if (reward_) RewardedAdvert::Watch("DaoCaoRen", Bind(this, &DaoCaoRen::Pay));
}

void DaoCaoRen::OnDestroy() {
    // The HUD outlives the scene.
    if (reward_) EvtDispatcher::Trigger(Events::OnDestroyBubble, {BubbleId});
}

void DaoCaoRen::Announce() {
    reward_ =
        PropModel::New(Const::Money, NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), kMinutesOfIncome));
    Gobj->SetActive(true);
    EvtDispatcher::Trigger(Events::OnAddBubble, {BubbleInfo{.BType = BubbleType::ADReward,
                                                            .Target = OwnerRef(),
                                                            .RubbleId = BubbleId,
                                                            .Offset = kBubbleOffset,
                                                            .Prop = reward_}});
    // This overwrites CD itself, so the waits that follow last 300 and nothing here shortens them
    // again.
    if (DataStatic::shop->HasNoad()) CD = kAwayWithPass;
}

void DaoCaoRen::OnClickBubble(const Payload& payload) {
    if (payload.Get<int>(0) == BubbleId) OnClick();
}

void DaoCaoRen::OnMachineLvChange() {
    if (!reward_) return;
    // The offer is priced again from the current income. The old bubble goes first because the new
    // one takes the same BubbleId.
    EvtDispatcher::Trigger(Events::OnDestroyBubble, {BubbleId});
    Announce();
}

void DaoCaoRen::Pay() {
    if (!reward_) return;
    const Ledger::SourceScope source(Ledger::Source::Scarecrow);
    // The exchange empties reward_ before AddProp runs, so a second call for the same offer stops
    // at the check above.
    DataStatic::player->AddProp(std::exchange(reward_, nullptr), true);
    Gobj->SetActive(false);
    EvtDispatcher::Trigger(Events::OnDestroyBubble, {BubbleId});
}
