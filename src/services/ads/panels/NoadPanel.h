#pragma once

#include "framework/ui/Panel.h"

/// TODO(unbuilt): the no-ads offer.
class NoadPanel final : public UIObject {
public:
    static inline bool CanShow = true;
    static void ShowView(const Action& cb) { cb(); }
};
