/*
 * Keeps a value inside its range, with the fill and the handle in step. A press or drag is mapped
 * across the handle's parent and goes through SetValue, which signals a change, to
 * SetValueSilently, which rounds, clamps and moves the pictures.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiSpace.h"

QUELLAN_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
    // Rounds before clamping, so a fractional end holds: in 0 to 2.5, 2.7 rounds to 3 and becomes
    // 2.5.
    value_ = std::max(minValue_, std::min(wholeNumbers_ ? std::round(value) : value, maxValue_));
    if (fill_) fill_->SetFillAmount(NormalizedValue());
    if (handle_)
        handle_->SetAnchors({NormalizedValue(), handle_->AnchorMin().y}, {NormalizedValue(), handle_->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Primary) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // OnPointerDown calls this directly, so the check is needed here; it also guards the use of
    // handle_ below.
    if (!WantsDrag(event)) return;
    SceneObject& track = *handle_->Owner().Parent();
    const Rect area = RectTransform::Of(track).Area();
    if (area.width <= 0) return;
    SetValue(Lerp(minValue_, maxValue_, (UiSpace::ScreenToLocal(track, event.position).x - area.x) / area.width));
}
