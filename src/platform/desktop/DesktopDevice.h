#pragma once

#include "platform/Device.h"

namespace platform {

/// Unsets each locale variable that is not UTF-8 text, which the SVG library cannot bear. The language is then the
/// next one that can be read, or English. Must come before any library reads the locale.
void DropUnreadableLocale();

/// A Linux desktop. It counts as online even without a network, because none of its services needs one.
class DesktopDevice final : public Device {
public:
    std::string Model() const override { return "Linux desktop"; }
    std::string LanguageTag() const override;
    float ScreenDpi() const override;
    bool IsOnline() const override { return online; }
    std::optional<std::string> CurrencySymbol(std::string_view code) const override;

    std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
    std::string HardwareId() const override;
    std::string InstallationId() const override;
    std::optional<std::string> NetworkAddress() const override;

    /// Cleared by tests to pull the plug.
    bool online = true;
};

}  // namespace platform
