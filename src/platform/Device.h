#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// What the game may know about the machine it runs on.
class Device : public Service {
public:
    virtual std::string Model() const = 0;
    /// The system's language as "de_DE" or "de".
    virtual std::string LanguageTag() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual bool IsOnline() const = 0;
    /// The symbol for an upper-case ISO 4217 code, when the system knows one.
    virtual std::optional<std::string> CurrencySymbol(std::string_view code) const = 0;

    // Sources of identity. Each throws when the system refuses to answer.

    /// Nothing on a system without advertising identifiers.
    virtual std::optional<std::string> AdvertisingId() const = 0;
    virtual std::string HardwareId() const = 0;
    virtual std::string InstallationId() const = 0;
    /// The first line of the wireless adapter's address; nothing when it cannot be read.
    virtual std::optional<std::string> NetworkAddress() const = 0;
};

}  // namespace platform
