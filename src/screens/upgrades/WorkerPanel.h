#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class WorkerPanel final : public UIObject {
public:
    static void AddPanelByStage(bool /*isWork*/, int /*showIndex*/) {}
};
