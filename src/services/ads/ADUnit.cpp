/*
 * Carries adverts from loading to closing and reports back to whoever asked for them. A unit
 * subscribes to its handler in the constructor, Show keeps the caller's callbacks and passes the
 * request on, and the handler's later outcomes release those callbacks. The handler does not sort
 * outcomes by unit, so the methods that receive them compare the identifier before they act. After
 * a close the unit sees to the next load.
 */
#include "services/ads/ADUnit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/events/EvtDispatcher.h"

namespace {

const char* Word(bool value) { return value ? "True" : "False"; }

/// The slot is emptied first, because the callback may ask for the next advert.
template <class... Args>
void CallOnce(Callback<Args...>& slot, Args... arguments) {
    // The callback taken out lives in a temporary until the call ends, so a Show made inside it
    // can fill the slot without touching the one still running.
    std::exchange(slot, {})(arguments...);
}

}  // namespace

ADUnit::ADUnit(BaseADHandler& handler, std::string unitId) : unitId(std::move(unitId)), handler(handler) {
    // OnShow and OnLoaded are virtual, so these bindings reach the override in the derived unit
    // although the base makes them.
    handler.AddShownCb(Bind(this, &ADUnit::OnShow));
    handler.AddLoadedCb(Bind(this, &ADUnit::OnLoaded));
}

void ADUnit::Dispose() {
    // Removal goes by equality, so the object and method bound here must match those the
    // constructor added.
    handler.RemoveShownCb(Bind(this, &ADUnit::OnShow));
    handler.RemoveLoadedCb(Bind(this, &ADUnit::OnLoaded));
}

InterstitialADUnit::InterstitialADUnit(BaseADHandler& handler, std::string unitId)
    : ADUnit(handler, std::move(unitId)) {
    // The handler has one close list for both kinds of advert, so closed reward videos arrive here
    // too and are dropped by identifier.
    handler.AddRewardVideoCloseCb(Bind(this, &InterstitialADUnit::OnADClose));
}

void InterstitialADUnit::Dispose() {
    ADUnit::Dispose();
    handler.RemoveCloseCb(Bind(this, &InterstitialADUnit::OnADClose));
}

void InterstitialADUnit::Preload() {
    if (!IsReady()) handler.PreLoadInterstitialAD(unitId);
}

void InterstitialADUnit::Show(Action onCloseCb) {
    const bool ready = IsReady();
    Log::Info(fmt::format("Insterstitial show isready?:{}", Word(ready)));
    if (!ready) return;
    onCloseCb_ = std::move(onCloseCb);
    handler.ShowInterstitialAD(unitId);
}

void InterstitialADUnit::OnShow(const std::string& id, bool success) {
    // Asks for the next advert once this one has appeared; OnADClose asks again in case none is
    // ready by then.
    if (id == unitId && success) Preload();
}

void InterstitialADUnit::OnADClose(const std::string& id) {
    if (id != unitId) return;
    Log::Info(fmt::format("Insterstitial {}:OnClose!", FullTypeName(typeid(handler))));
    CallOnce(onCloseCb_);
    Preload();
}

RewardVideoADUnit::RewardVideoADUnit(BaseADHandler& handler, std::string unitId) : ADUnit(handler, std::move(unitId)) {
    handler.AddRewardReceivedCb(Bind(this, &RewardVideoADUnit::OnRewardReceive));
    handler.AddRewardVideoCloseCb(Bind(this, &RewardVideoADUnit::OnADClose));
}

void RewardVideoADUnit::Dispose() {
    ADUnit::Dispose();
    handler.RemoveRewardReceivedCb(Bind(this, &RewardVideoADUnit::OnRewardReceive));
    handler.RemoveCloseCb(Bind(this, &RewardVideoADUnit::OnADClose));
}

bool RewardVideoADUnit::IsReady() const {
    const bool ready = handler.IsRewardADReady(unitId);
    Log::Info(fmt::format("[RewardVideoUnit_Log] {}:isready!{}", FullTypeName(typeid(handler)), Word(ready)));
    return ready;
}

void RewardVideoADUnit::Preload() {
    if (!handler.IsRewardADReady(unitId)) Doload();
}

void RewardVideoADUnit::Show(Callback<bool> onReceiveRewardCb, Action onCloseCb) {
    const bool ready = IsReady();
    Log::Info(fmt::format("[RewardVideoUnit_Log] show!isready?:{}", Word(ready)));
    if (!ready) {
        onReceiveRewardCb(false);
        onCloseCb();
        return;
    }
    // Stored before the request, so that an outcome reported during the call already finds them.
    onReceiveRewardCb_ = std::move(onReceiveRewardCb);
    onCloseCb_ = std::move(onCloseCb);
    handler.ShowRewardVideoAD(unitId);
}

void RewardVideoADUnit::OnShow(const std::string& id, bool success) {
    if (id == unitId && !success) onCloseCb_();
}

void RewardVideoADUnit::OnLoaded(const std::string& id, bool success) {
    if (id != unitId) return;
    Log::Info(fmt::format("[RewardVideoUnit_Log] {}:Onloaded!{}", FullTypeName(typeid(handler)), Word(success)));
    if (success) EvtDispatcher::Trigger(Events::OnRewardVideoReady, {true});
}

void RewardVideoADUnit::OnRewardReceive(const std::string& id, bool rewarded) {
    if (id != unitId) return;
    Log::Info(
        fmt::format("[RewardVideoUnit_Log] {}+:OnRewardReceive!{}", FullTypeName(typeid(handler)), Word(rewarded)));
    CallOnce(onReceiveRewardCb_, rewarded);
}

void RewardVideoADUnit::OnADClose(const std::string& id) {
    if (id != unitId) return;
    Log::Info(fmt::format("[RewardVideoUnit_Log] {}:OnClose!", FullTypeName(typeid(handler))));
    // After a reward the slot is already empty, so this false reaches only a caller whose advert
    // closed without one.
    CallOnce(onReceiveRewardCb_, false);
    CallOnce(onCloseCb_);
    Doload();
}

void RewardVideoADUnit::Doload() {
    Log::Info(fmt::format("[RewardVideoUnit_Log] {}:preload!", FullTypeName(typeid(handler))));
    handler.PreLoadRewardVideoAD(unitId);
}
