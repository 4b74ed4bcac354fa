/*
 * Keeps one shared list of reporters and passes each revenue event to them in the order in which
 * Init added them. Reports flow only between Init, which registers the listener, and OnDispose,
 * which removes it.
 */
#include "services/analytics/RevenueStatic.h"

#include "framework/events/EvtDispatcher.h"

void RevenueStatic::Init() {
    OnDispose();  // A start that failed on its save starts again.
    reporters_.push_back(std::make_unique<TotalAdsRevenue001Reporter>());
    reporters_.push_back(std::make_unique<QzAdImpressionReporter>());
    reporters_.push_back(std::make_unique<AdImpressionReporter>());
    reporters_.push_back(std::make_unique<QzRevenueReporter>());
    reporters_.push_back(std::make_unique<QzInAppPurchaseReporter>());
    reporters_.push_back(std::make_unique<InAppPurchaseReporter>());
    reporters_.push_back(std::make_unique<InAppPurchaseCloneReporter>());
    reporters_.push_back(std::make_unique<InstallReferrerReporter>());
    EvtDispatcher::AddListener(Events::OnGameRevenue, OnGameRevenue);
}

// Also the first step of Init: without the clearing, a second start would add a second set of
// reporters and each payload would be reported twice.
void RevenueStatic::OnDispose() {
    reporters_.clear();
    EvtDispatcher::RemoveListener(Events::OnGameRevenue, OnGameRevenue);
}

void RevenueStatic::OnGameRevenue(const Payload& payload) {
    for (const auto& reporter : reporters_) reporter->OnReceiveRevenue(payload);
}
