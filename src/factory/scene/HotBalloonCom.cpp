/*
 * Gives the manager a name picked at random from ConstStr::ManagerNames, then asks it for a
 * gesture every MaxTime seconds, the first after one full wait.
 */
#include "factory/scene/HotBalloonCom.h"

#include "data/ConstStr.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/QuellanManagerCom.h"
#include "framework/utils/RandomUtils.h"

QUELLAN_COMPONENT(HotBalloonCom);

void HotBalloonCom::OnStart() {
    if (!managerCom) return;
    managerCom->Init(ConstStr::ManagerNames[RandomUtils::RandomIndex(ConstStr::ManagerNames.size())]);
    StartRoutine(Fidget());
}

Routine HotBalloonCom::Fidget() {
    while (true) {
        co_await Seconds(MaxTime);
        managerCom->PlayRandomAnim();
    }
}
