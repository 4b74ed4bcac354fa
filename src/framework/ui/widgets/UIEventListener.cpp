#include "framework/ui/widgets/UIEventListener.h"

#include "engine/scene/ComponentRegistry.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UIEventListener);
QUELLAN_COMPONENT(UGUIEventTriggerCom);

}  // namespace CFramework
