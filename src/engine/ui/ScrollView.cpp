/*
 * Moves a content rectangle within its parent, the view, by dragging, by leftover velocity and by
 * wheel travel. The wheel only stores a distance, and a drag moves the content directly.
 * OnLateUpdate then either measures the speed of the drag or lets Coast spend what is stored, and
 * reports the position if it changed. Range is worked out anew at each use, because layout may
 * have resized the content or the view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

QUELLAN_COMPONENT(ScrollView);

namespace {

// Rates of exponential approach, per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpring = 14;
constexpr float kWheelEase = 18;
constexpr float kVelocitySmoothing = 20;

constexpr float kUnitsPerNotch = 120;
/// However far it is pulled, the content goes no further than this past its end.
constexpr float kMostStretch = 220;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.1f;

// The share left after some time of exponential decay. Shares of successive frames multiply, so
// the decay over a second does not depend on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

Vec2 Inside(const Rect& range, Vec2 position) { return glm::clamp(position, range.Min(), range.Max()); }

Vec2 ZeroWhenBelow(Vec2 v, float least) { return glm::length(v) < least ? Vec2(0) : v; }

}  // namespace

Rect ScrollView::Range() const {
    const Rect view = RectTransform::Of(*content_->Owner().Parent()).Area();
    const Vec2 size = content_->Size() * Vec2(content_->Owner().LocalScale());
    // Content 500 wide in a view from 0 to 200, with its pivot at the left, has a travel of 300
    // and may lie from -300 to 0.
    const Vec2 travel = glm::max(size - view.Size(), 0.0f);
    // Content that fits has no travel, and rests against the side that its pivot names.
    const Vec2 highest = view.Min() + glm::max(size, view.Size()) * content_->Pivot();
    return Rect::FromCorners(highest - travel, highest);
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    return UiSpace::ScreenToLocal(*content_->Owner().Parent(), screenPoint);
}

void ScrollView::MoveContentTo(Vec2 position) {
    Vec3 local = content_->Owner().LocalPosition();
    if (horizontal_) local.x = position.x;
    if (vertical_) local.y = position.y;
    content_->Owner().SetLocalPosition(local);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.Max() - ContentPosition();
    // Counted down from the highest position, so x is 0 at the left end and y is 1 at the top. An
    // axis without travel reports those same values and avoids dividing by zero.
    return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Lays the content out first, so that the range counts changes made just before this call.
    Layout::RebuildNow(content_->Owner());
    StopMovement();
    const Rect range = Range();
    MoveContentTo(range.Max() - range.Size() * position);
}

void ScrollView::ScrollIntoView(const SceneObject& widget) {
    Layout::Flush();
    StopMovement();
    const Rect view = RectTransform::Of(*content_->Owner().Parent()).Area();
    const Rect box = UiSpace::ScreenRect(widget);
    // Zero for a widget already in view. One that is too large is aligned by its top right corner,
    // as the upper limit is applied last: from -100 to 250 in a view from 0 to 200, the shift is
    // -50.
    const Vec2 shift = glm::min(glm::max(view.Min() - InViewport(box.Min()), 0.0f), view.Max() - InViewport(box.Max()));
    MoveContentTo(Inside(Range(), ContentPosition() + shift));
}

bool ScrollView::TurnWheel(float notches) {
    if (!content_) return false;
    const Vec2 travel = Range().Size() * Axes();
    if (travel == Vec2(0)) return false;
    velocity_ = {};
    // Vertical travel takes precedence, and the wheel moves sideways only without it. Notches add
    // up here until Coast spends them.
    wheelTravel_ += (travel.y > 0 ? Vec2(0, -1) : Vec2(1, 0)) * notches * kUnitsPerNotch;
    return true;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!content_ || (!horizontal_ && !vertical_)) return false;
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    const bool isMyWay = moved.x > moved.y ? horizontal_ : vertical_;
    // A drag across this view's direction is refused only if a ScrollView further up could take
    // it.
    return isMyWay || !Owner().Parent() || !Owner().Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    lastPosition_ = ContentPosition();
    // Measured from where the press began, so that the pressed spot returns under the pointer
    // despite the distance moved before the drag started.
    grip_ = lastPosition_ - InViewport(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip_) return;
    const Vec2 wanted = InViewport(event.position) + *grip_;
    const Vec2 allowed = Inside(Range(), wanted);
    const Vec2 pull = elastic_ ? (wanted - allowed) / 2.0f : Vec2(0);
    // The pull is halved and then flattened: 220 past the end shows as 110 / 1.5, about 73, and
    // larger pulls approach kMostStretch.
    MoveContentTo(allowed + pull / (1.0f + glm::abs(pull) / kMostStretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) { grip_.reset(); }

void ScrollView::OnDisable() {
    grip_.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::RealDeltaTime();
    if (!content_ || seconds <= 0) return;
    // The range must already count the rows that were added in this frame.
    Layout::Flush();
    if (grip_) {
        const Vec2 speed = (ContentPosition() - std::exchange(lastPosition_, ContentPosition())) / seconds;
        // Blends the latest speed into the earlier ones, so that a single uneven frame does not
        // decide how the content coasts after release.
        velocity_ = Lerp(speed, velocity_, Remaining(kVelocitySmoothing, seconds));
    } else {
        Coast(seconds);
    }
    const Vec2 position = NormalizedPosition();
    if (std::exchange(reported_, position) != position) onValueChanged(position);
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    const Vec2 drifted = ContentPosition() + velocity_ * seconds;
    const Vec2 excess = (drifted - Inside(range, drifted)) * Axes();
    // Past an end the speed fades at the braking rate, twelve times that of friction. Dropping
    // slow remainders lets the movement finish.
    velocity_ = ZeroWhenBelow(velocity_ * Remaining(excess == Vec2(0) ? kFriction : kBraking, seconds), kRestSpeed);

    const Vec2 wheelLeft = ZeroWhenBelow(wheelTravel_ * Remaining(kWheelEase, seconds), kRestDistance);
    // Spends what decays in this frame: of 120 units, about 31 in a sixtieth of a second. A
    // remainder below kRestDistance is spent at once, so none of the distance is lost.
    const Vec2 wheeled = std::exchange(wheelTravel_, wheelLeft) - wheelLeft;
    const Vec2 stretch = elastic_ ? ZeroWhenBelow(excess * Remaining(kSpring, seconds), kRestDistance) : Vec2(0);
    // The wheel's share is held within the range, and the stretch, taken from the drift alone, is
    // added afterwards. It shrinks each frame until the content rests at its end.
    MoveContentTo(Inside(range, drifted + wheeled) + stretch);
}
