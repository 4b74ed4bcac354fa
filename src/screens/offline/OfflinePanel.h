#pragma once

#include "framework/ui/UIObject.h"

/// TODO(unbuilt): the offline earnings.
class OfflinePanel final : public UIObject {
public:
    void SetData(int /*offlineMins*/) {}
};
