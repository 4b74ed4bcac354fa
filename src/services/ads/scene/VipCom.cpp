/*
 * Plays the VIP's emoji on request and opens the offer panel on a tap, until OnVipLeave has been
 * heard.
 */
#include "services/ads/scene/VipCom.h"

#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/EmojiCom.h"
#include "shop/panels/VIPPanel.h"

QUELLAN_COMPONENT(VipCom);

void VipCom::PlayEmoji() { emoji->PlayLoopRandomEmoji(); }

void VipCom::StopEmoji() { emoji->StopLoopRandomEmoji(); }

void VipCom::OnCreate() {
    // Despite its name, the flag is set by this event and not by a tap, so the panel can be opened
    // repeatedly before it.
    EvtDispatcher::AddListener(Events::OnVipLeave, Closure(this, [this] { hasClicked_ = true; }));
}

void VipCom::OnClick() {
    if (!hasClicked_) VIPPanel::OpenUI(false);
}
