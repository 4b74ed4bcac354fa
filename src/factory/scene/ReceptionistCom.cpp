/*
 * Passes the start and stop of the looping random emojis on to the linked emoji component.
 */
#include "factory/scene/ReceptionistCom.h"

#include "engine/motion/Animation.h"
#include "engine/motion/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/EmojiCom.h"

QUELLAN_COMPONENT(ReceptionistCom);

void ReceptionistCom::PlayEmoji() { emoji->PlayLoopRandomEmoji(); }

void ReceptionistCom::StopEmoji() { emoji->StopLoopRandomEmoji(); }
