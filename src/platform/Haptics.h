#pragma once

#include "platform/Service.h"

namespace platform {

/// Short preset vibrations.
class Haptics : public Service {
public:
    static constexpr int kLightImpact = 4;

    virtual void Play(int preset) = 0;
};

}  // namespace platform
