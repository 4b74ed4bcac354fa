#pragma once

#include "engine/scene/Component.h"

/// While the disk refuses the saves, a notice stays on the factory's screen; a hint says when they are stored again.
class SaveNoticeHandler final : public Component {
private:
    void OnUpdate() override;

    bool wasFailing_ = false;
};
