#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace platform {

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue = {};
    std::string currency = {};
    std::string transactionId = {};
    std::string receipt = {};
    std::map<std::string, std::string> partnerParameters = {};
};

/// Tells which campaign brought the player, and credits events and revenue to it.
class Attribution : public Service {
public:
    struct Config {
        std::string appToken;
        /// Attached to every launch report.
        std::map<std::string, std::string> callbackParameters;
        std::function<void(const std::string& network, const std::string& campaign)> onAttributionChange;
    };

    virtual void Start(Config config) = 0;
    virtual void Track(const AttributionEvent& event) = 0;
};

}  // namespace platform
