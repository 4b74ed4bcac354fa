/*
 * Shows one of the figure's looks by name and then starts a random animation.
 */
#include "factory/scene/QuellanManagerCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/EmojiCom.h"

QUELLAN_COMPONENT(QuellanManagerCom);

void QuellanManagerCom::Init(const std::string& meshName) {
    ShowLook(meshes, meshName);
    PlayRandomAnim();
}
