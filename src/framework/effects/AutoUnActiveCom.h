#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Deactivates its object once, `destroySec` after its start, and removes itself.
class AutoUnActiveCom final : public Component {
public:
    float destroySec = 0;
    QUELLAN_FIELDS(destroySec);

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override { Owner().SetActive(false); }

    float startSec_ = 0;
};

}  // namespace CFramework
