#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Lets its top-level object survive scene changes.
class DontDestroyCom final : public Component {
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

}  // namespace CFramework
