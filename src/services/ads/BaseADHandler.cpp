/*
 * Keeps a list of callbacks for each kind of outcome and calls the whole list when that outcome is
 * triggered. It does no filtering by unit.
 */
#include "services/ads/BaseADHandler.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <class Cb>
void AddOnce(std::vector<Cb>& list, const Cb& cb) {
    // Equal callbacks are stored once, so one outcome does not run the same callback twice.
    if (std::find(list.begin(), list.end(), cb) == list.end()) list.push_back(cb);
}

/// Takes a copy of the list, because a callback may rebuild the units.
template <class Cb>
void CallAll(std::vector<Cb> list, const auto&... arguments) {
    // A callback removed during the round still runs in it, and one added waits for the next.
    for (const Cb& cb : list) cb(arguments...);
}

}  // namespace

void BaseADHandler::AddShownCb(const OutcomeCallback& cb) { AddOnce(adShowCbs_, cb); }
void BaseADHandler::AddLoadedCb(const OutcomeCallback& cb) { AddOnce(adLoadedCbs_, cb); }
void BaseADHandler::AddRewardReceivedCb(const OutcomeCallback& cb) { AddOnce(adRewardReceiveCbs_, cb); }
void BaseADHandler::AddRewardVideoCloseCb(const CloseCallback& cb) { AddOnce(videoAdCloseCbs_, cb); }

void BaseADHandler::TriggerAdLoad(const std::string& unitId, bool success) { CallAll(adLoadedCbs_, unitId, success); }
void BaseADHandler::TriggerAdShow(const std::string& unitId, bool success) { CallAll(adShowCbs_, unitId, success); }
void BaseADHandler::TriggerAdClose(const std::string& unitId) { CallAll(videoAdCloseCbs_, unitId); }

void BaseADHandler::TriggerAdReceiveReward(const std::string& unitId, bool rewarded) {
    CallAll(adRewardReceiveCbs_, unitId, rewarded);
}

// An adapter that is asked about readiness has to override these two; the load and show calls
// default to doing nothing.
bool BaseADHandler::IsRewardADReady(const std::string&) const { throw std::logic_error("Not Impl!"); }
bool BaseADHandler::IsInterstitialADReady(const std::string&) const { throw std::logic_error("Not Impl!"); }

EditorADHandler& EditorADHandler::Inst() {
    static EditorADHandler handler;
    return handler;
}

void EditorADHandler::Init(Action initCb) {
    BaseADHandler::Init(std::move(initCb));
    // Runs before Init returns, so whatever the callback uses must be set up beforehand.
    onInitCb();
}
