#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// The base of a component that must know when the app has begun to quit.
class BaseBehavior : public Component {
protected:
    void OnAppQuit() override { APP_QUIT = true; }

    static inline bool APP_QUIT = false;
};

}  // namespace CFramework
