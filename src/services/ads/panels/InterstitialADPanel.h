#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class InterstitialADPanel final : public UIObject {
public:
    static void OpenPanel() {}
};
