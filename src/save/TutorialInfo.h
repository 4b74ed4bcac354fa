#pragma once

#include "framework/save/BaseSaveInfo.h"

/// The save record of the tutorial model.
struct TutorialInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "TutorialInfo";

    bool hasFinishNewTutorial = false;

    QUELLAN_FIELDS(hasFinishNewTutorial);

    void InitDefault() override { *this = {}; }
};
