#pragma once

#include "screens/popups/PromptPopPanel.h"

/// TODO(unbuilt): the floating tip.
class TipPanel {
public:
    static void Show(std::string info) { PromptPopPanel::ShowStr(std::move(info)); }
};
