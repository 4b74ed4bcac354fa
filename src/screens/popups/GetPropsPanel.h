#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "player/PropTypes.h"

/// TODO(unbuilt): the reward reveal.
class GetPropsPanel {
public:
    static void OpenUI(PropList, bool /*isShow*/, std::string /*title*/, Callback<> /*over*/) {}
};
