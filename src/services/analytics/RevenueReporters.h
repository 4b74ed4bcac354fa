#pragma once

#include "framework/events/Payload.h"
#include "platform/AdNetwork.h"
#include "services/analytics/Revenue.h"

/// Turns revenue into events for the analytics and attribution services, without going through `AnalyticsManager`.
/// A reporter overrides the kinds that it reports.
class BaseRevenueReporter {
public:
    virtual ~BaseRevenueReporter() = default;

    void OnReceiveRevenue(const Payload& payload);

private:
    /// Only for an impression that paid something.
    virtual void OnImpression(const platform::AdInfo&, const std::string& /*format*/) {}
    virtual void OnPurchase(const PurchaseContext&) {}
    virtual void OnRequest(eReporterType) {}
};

/// Reports the advert revenue each time that its running total reaches a threshold.
class TotalAdsRevenue001Reporter final : public BaseRevenueReporter {
    void OnImpression(const platform::AdInfo& info, const std::string& format) override;
};

class QzAdImpressionReporter final : public BaseRevenueReporter {
    void OnImpression(const platform::AdInfo& info, const std::string& format) override;
};

class AdImpressionReporter final : public BaseRevenueReporter {
    void OnImpression(const platform::AdInfo& info, const std::string& format) override;
};

class QzRevenueReporter final : public BaseRevenueReporter {
    void OnImpression(const platform::AdInfo& info, const std::string& format) override;
    void OnPurchase(const PurchaseContext& purchase) override;
};

class QzInAppPurchaseReporter final : public BaseRevenueReporter {
    void OnPurchase(const PurchaseContext& purchase) override;
};

class InAppPurchaseReporter final : public BaseRevenueReporter {
    void OnPurchase(const PurchaseContext& purchase) override;
};

class InAppPurchaseCloneReporter final : public BaseRevenueReporter {
    void OnPurchase(const PurchaseContext& purchase) override;
};

/// Reports, once for each install, the link that led the player to the store.
class InstallReferrerReporter final : public BaseRevenueReporter {
    void OnRequest(eReporterType type) override;
};

/// Keeps a running total for each threshold of the remote configuration. The game does not register it.
class TaichiRevenueReporter final : public BaseRevenueReporter {
    void OnImpression(const platform::AdInfo& info, const std::string& format) override;
    void OnPurchase(const PurchaseContext& purchase) override;
};
