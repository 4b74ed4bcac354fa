/*
 * Plays the part of an advert network with a set of loaded units and a presenter that shows the
 * card. Load adds a unit to the set, Show takes it out, and Present turns the closing of the card
 * into listener events. Results are posted to the loop, so a listener is not called from inside
 * Load or Show. The posted tasks hold a bare this, so the object must outlive them.
 */
#include "platform/desktop/HouseAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace platform {

void HouseAdNetwork::Initialize(const std::string&) {
    Loop::Post([this] {
        initialized_ = true;
        Report(&AdListener::OnSdkInitialized);
    });
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unitId) {
    Loop::Post([=, this] {
        if (failLoads) {
            // Loading a unit that is already in the set reports nothing.
            Report([&](AdListener& to) { to.OnAdLoadFailed(format, unitId, {"NoFill", "No advert in stock"}); });
        } else if (loaded_.emplace(format, unitId).second) {
            Report([&](AdListener& to) { to.OnAdLoaded(format, unitId); });
        }
    });
}

bool HouseAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
    return loaded_.contains({format, unitId});
}

void HouseAdNetwork::Show(AdFormat format, const std::string& unitId) {
    // The unit is taken at once, not in the posted task, so IsReady is false as soon as Show
    // returns. It is used up even when the display then fails.
    const bool wasLoaded = loaded_.erase({format, unitId}) > 0;
    Loop::Post([=, this] {
        // Checked when the task runs, because another advert may have opened since Show was
        // called.
        if (wasLoaded && !failShows && !showing_) {
            Present(format, unitId);
        } else {
            Report([&](AdListener& to) { to.OnAdDisplayFailed(format, unitId, {"DisplayFailed", "Cannot show now"}); });
        }
    });
}

void HouseAdNetwork::Present(AdFormat format, const std::string& unitId) {
    showing_ = true;
    Report([&](AdListener& to) { to.OnAdDisplayed(format, unitId); });
    presenter_(format, [=, this](bool watched) {
        showing_ = false;
        const bool rewarded = format == AdFormat::Rewarded;
        const AdInfo info{revenuePerAdvert, "House", unitId, "", "exact", rewarded ? "Rewarded" : "Interstitial"};
        // The reward is reported before the advert is hidden, and only for a rewarded one watched
        // to the end. Revenue and hiding are reported however the card closed.
        if (watched && rewarded) Report([&](AdListener& to) { to.OnAdReceivedReward(unitId); });
        Report([&](AdListener& to) { to.OnAdRevenuePaid(format, info); });
        Report([&](AdListener& to) { to.OnAdHidden(format, unitId); });
    });
}

void HouseAdNetwork::Report(const std::function<void(AdListener&)>& event) const {
    // A listener that fails on one event must still hear the next, or the game would stay paused.
    if (listener_) Guarded([&] { event(*listener_); });
}

}  // namespace platform
