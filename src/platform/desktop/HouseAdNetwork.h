#pragma once

#include <functional>
#include <set>
#include <utility>

#include "platform/AdNetwork.h"

namespace platform {

/// Stands in for an advert network: every advert is the game's own card, always in stock, and earns no money.
class HouseAdNetwork final : public AdNetwork {
public:
    /// Puts the card on screen and reports, when it has gone, whether it was watched to the end.
    using Presenter = std::function<void(AdFormat format, std::function<void(bool watched)> closed)>;

    explicit HouseAdNetwork(Presenter presenter) : presenter_(std::move(presenter)) {}

    void SetListener(AdListener* listener) override { listener_ = listener; }
    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool) override {}
    std::string CountryCode() const override { return "US"; }

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string&, BannerPosition) override {}
    void DestroyBanner(const std::string&) override {}
    void ShowDebugger() override {}

    // Set by tests.
    bool failLoads = false;
    bool failShows = false;
    double revenuePerAdvert = 0;

private:
    void Present(AdFormat format, const std::string& unitId);
    void Report(const std::function<void(AdListener&)>& event) const;

    Presenter presenter_;
    AdListener* listener_ = nullptr;
    bool initialized_ = false;
    bool showing_ = false;
    std::set<std::pair<AdFormat, std::string>> loaded_;
};

}  // namespace platform
