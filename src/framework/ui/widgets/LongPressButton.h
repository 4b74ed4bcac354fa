#pragma once

#include "engine/ui/Button.h"

inline namespace CFramework {

/// A silent button that clicks at a fixed rate while held, and replays its object's tween on every click.
class LongPressButton final : public Button {
public:
    float TrigerEvtTime = 0.15f;
    QUELLAN_DERIVED_FIELDS(Button, TrigerEvtTime);

    void OnClickInvok();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    float pressTime_ = 0;
};

}  // namespace CFramework
