#pragma once

// All that a panel or a list row usually needs. See "Writing a panel" in docs/ui.md.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/localization/Localize.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "framework/ui/ViewCom.h"
#include "framework/ui/lists/UGUIListAdapter.h"
#include "framework/ui/widgets/SurpButton.h"
