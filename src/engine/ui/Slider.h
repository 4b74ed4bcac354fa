#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

/// A value in a range, from left to right: `fill` fills up to it, and `handle` stands at it across
/// the handle's parent. Without a handle it is a bar that only code can move.
class Slider final : public Selectable, public DragHandler {
public:
    float GetValue() const { return value_; }
    /// Holds it to the range, and raises `onValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    /// From 0 to 1.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return handle_ && IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;

    QUELLAN_DERIVED_FIELDS(Selectable, value_, minValue_, maxValue_, wholeNumbers_, fill_, handle_);

private:
    void OnCreate() override { SetValueSilently(value_); }

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Ref<Image> fill_;
    Ref<RectTransform> handle_;
};
