#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

/// Hands a web or mail address to the player's own browser or mail program.
class Links : public Service {
public:
    virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
