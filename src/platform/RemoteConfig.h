#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Service.h"

namespace platform {

using RemoteValue = std::variant<std::string, std::int64_t, double, bool>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// "28800", "0.85", "True".
std::string ToText(const RemoteValue& value);

/// Values that tune the game from outside. Fetched values stay out of sight until they are activated.
class RemoteConfig : public Service {
public:
    /// Runs when the step has ended, whatever its outcome.
    using Done = std::function<void()>;

    virtual void SetDefaults(const RemoteValues& defaults, Done done) = 0;
    virtual void Fetch(Done done) = 0;
    virtual void Activate(Done done) = 0;
    /// The active value as text, else the default; nothing for an unknown key.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

}  // namespace platform
