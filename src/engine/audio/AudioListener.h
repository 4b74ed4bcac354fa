#pragma once

#include "engine/scene/Component.h"

/// Marks the place from which the world is heard.
class AudioListener final : public Component {
public:
    /// The one enabled last; false when there is none.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};
