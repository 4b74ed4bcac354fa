#pragma once

#include "engine/scene/Component.h"

class QuellanManagerCom;

/// Puts a manager, chosen at random, in a balloon's basket and has them fidget now and then.
class HotBalloonCom final : public Component {
public:
    Ref<QuellanManagerCom> managerCom;
    /// Game seconds between two moves.
    float MaxTime = 5;
    QUELLAN_FIELDS(managerCom, MaxTime);

private:
    void OnStart() override;

    Routine Fidget();
};
