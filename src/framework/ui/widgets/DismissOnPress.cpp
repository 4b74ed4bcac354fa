/*
 * Shows its object and hides it at a later pointer press, ignoring a press in the same frame as
 * Show.
 */
#include "framework/ui/widgets/DismissOnPress.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

inline namespace CFramework {

QUELLAN_COMPONENT(DismissOnPress);

void DismissOnPress::Show() {
    shownFrame_ = Clock::FrameCount();
    Owner().SetActive(true);
}

void DismissOnPress::OnUpdate() {
    if (Input::PointerWentDown() && Clock::FrameCount() != shownFrame_) Owner().SetActive(false);
}

}  // namespace CFramework
