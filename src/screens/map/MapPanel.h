#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): only the way in is here.
class MapPanel final : public UIObject {
public:
    static void OpenMap(int /*index*/) {}
};
