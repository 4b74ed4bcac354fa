/*
 * Moves content by its anchored position and, on release, glides it to a step counted from the
 * origin. Init measures the range and sets that origin, so it has to run before steps and clamping
 * mean anything. A drag stops a glide, its release may start a new one, and OnUpdate carries that
 * on frame by frame. The list derives its gaps and one position per item from the same range, and
 * its selections use the same glide.
 */
#include "framework/ui/layout/ScrollLimiterRect.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

inline namespace CFramework {

QUELLAN_COMPONENT(ScrollLimiterRect);
QUELLAN_COMPONENT(ScrollLimiterList);

namespace {

/// How far beyond its range the content follows the pointer in full.
constexpr float kFreeOverdrag = 20;
constexpr float kLeastFollowing = 0.001f;

/// Half a gap away still goes back towards the origin.
float NearestStep(float position, float origin, int gap) {
    if (gap <= 0) return position;
    const auto step = static_cast<float>(gap);
    // With origin 300 and gap 300, a release at -120 is 420 away: 1.4 - 0.5 rounds up to 1 step,
    // which gives 0.
    return origin + std::copysign(std::ceil(std::abs(position - origin) / step - 0.5f) * step, position - origin);
}

}  // namespace

RectTransform& ScrollLimiterRect::Content() const { return RectTransform::Of(Owner()); }

void ScrollLimiterRect::Init() {
    Layout::RebuildNow(Owner());
    UpdateInitPos();
}

void ScrollLimiterRect::UpdateInitPos() {
    MeasureRange();
    if (IsClamp) Content().SetAnchoredPosition(AlongFreeAxes(max_));
    origin_ = Content().AnchoredPosition();
}

void ScrollLimiterRect::MeasureRange() {
    if (!IsClamp) return;
    if (!ViewPort) {
        IsClamp = false;
        return Log::Error("ViewPort is null,please set it and try again");
    }
    // With both pivots at 0.5, content 900 wide in a view 300 wide at 0 gives -300 here and 300
    // for the other end.
    const Vec2 one =
        ViewPort->AnchoredPosition() + ViewPort->Pivot() * ViewPort->Size() - Content().Size() * Content().Pivot();
    const Vec2 other = one - ViewPort->Size() + Content().Size();
    // Content smaller than the view swaps the two ends, and std::clamp needs them in order.
    min_ = glm::min(one, other);
    max_ = glm::max(one, other);
}

Vec2 ScrollLimiterRect::AlongFreeAxes(Vec2 wanted) const {
    const Vec2 now = Content().AnchoredPosition();
    return {Horizon ? wanted.x : now.x, Vertical ? wanted.y : now.y};
}

void ScrollLimiterRect::OnBeginDrag(const PointerEvent&) {
    if (!interactable) return;
    // A glide cut short does not run OnComplete, which stays set for the next glide that ends
    // unless Select replaces it.
    gliding_ = false;
    MeasureRange();
}

void ScrollLimiterRect::OnDrag(const PointerEvent& event) {
    if (!interactable || !event.dragging) return;
    Vec2 position = Content().AnchoredPosition();
    float following = 1;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizon : Vertical)) continue;
        const float beyond = std::max(position[axis] - max_[axis], min_[axis] - position[axis]);
        // Up to 20 beyond the edge the content follows in full; at 40 it follows by half.
        if (beyond >= 0) following = std::max(kFreeOverdrag / std::max(beyond, kFreeOverdrag), kLeastFollowing);
        position[axis] += following * event.delta[axis];
    }
    Content().SetAnchoredPosition(position);
}

void ScrollLimiterRect::OnEndDrag(const PointerEvent&) {
    if (!interactable || !IsLimit) return;
    const Vec2 released = Content().AnchoredPosition();
    const Vec2 step(NearestStep(released.x, origin_.x, HorizonGap), NearestStep(released.y, origin_.y, VerticalGap));
    // Clamped after the snap, as the end of the range need not fall on a step.
    GlideTo(AlongFreeAxes(IsClamp ? Vec2(ClampX(step.x), ClampY(step.y)) : step));
}

void ScrollLimiterRect::GlideTo(Vec2 target) {
    startPos_ = Content().AnchoredPosition();
    targetPos_ = target;
    movedTime_ = 0;
    gliding_ = true;
}

bool ScrollLimiterRect::ForceComplete() {
    if (!std::exchange(gliding_, false)) return false;
    Content().SetAnchoredPosition(targetPos_);
    // The flag and the callback are both cleared before the call, so that the callback can start
    // another glide with a callback of its own.
    std::exchange(OnComplete, nullptr)();
    return true;
}

void ScrollLimiterRect::OnUpdate() {
    if (!gliding_) return;
    movedTime_ += Clock::DeltaTime();
    // An animTime of 0 ends here at once and never reaches the division.
    if (movedTime_ >= animTime) {
        ForceComplete();
    } else {
        Content().SetAnchoredPosition(startPos_ + (targetPos_ - startPos_) * Eased(movedTime_ / animTime));
    }
}

float ScrollLimiterRect::Eased(float t) const {
    if (!easeOutIn) return ApplyEase(EasingMethod, t);
    const float fromMiddle = 2 * t - 1;
    // With a quadratic ease-in, t = 0.25 is -0.5 from the middle, eases to -0.25 and gives 0.375.
    return (1 + std::copysign(ApplyEase(EasingMethod, std::abs(fromMiddle)), fromMiddle)) / 2;
}

void ScrollLimiterList::SetItemCount(int count) {
    if (!std::exchange(initial_, true)) Init();
    UpdateAnchoredPositionList(count);
    if (defaultSelect < 0 || defaultSelect >= count) return;
    // This is a jump and not a glide, so it does not itself raise onCenterItemChanged.
    Content().SetAnchoredPosition(AlongFreeAxes(anchoredPositionList_[defaultSelect]));
}

void ScrollLimiterList::UpdateAnchoredPositionList(int count) {
    if (!Item || !Item->GetComponent<RectTransform>()) throw std::logic_error("Item is null or is not RectTransform");
    const Vec2 size = RectTransform::Of(*Item).Size();
    const auto layout = GetComponent<LayoutGroup>();
    const Vec2 gap = glm::trunc(size + (layout ? layout->Spacing() : Vec2(0)));
    HorizonGap = static_cast<int>(gap.x);
    VerticalGap = static_cast<int>(gap.y);

    Vec2 position = max_;
    const auto advance = [&](int axis) {
        const float next = position[axis] - gap[axis];
        // The range has no spacing after its last item, which so lies flush with the edge.
        if (next < min_[axis] && min_[axis] - next != gap[axis] - size[axis]) return false;
        // Takes back an overshoot of one spacing: with items of 100 and a gap of 110, a step that
        // ends 10 past min_ lands on min_.
        position[axis] = std::max(next, min_[axis]);
        return true;
    };
    anchoredPositionList_.clear();
    for (int i = 0; i < count; ++i) {
        // Items run along x until the range ends, then take one step along y. A failed advance
        // leaves the position as it was.
        if (i > 0 && !advance(0)) {
            if (!advance(1)) throw std::out_of_range("item out of move range");
            if (Horizon && Vertical) position.x = max_.x;
        }
        anchoredPositionList_.push_back(position);
    }
}

void ScrollLimiterList::Select(int index, Action onComplete) {
    if (index < 0 || index >= ItemCount()) return Log::Error(Format("index out of bound 0 ~ {0}", ItemCount()));
    // Replaces the callback of a glide still under way, which then never runs.
    OnComplete = std::move(onComplete);
    GlideTo(AlongFreeAxes(anchoredPositionList_[index]));
}

int ScrollLimiterList::GetCenterItem() const {
    // For an empty list the search below would give 0, the index of no item. Of two items equally
    // near, it gives the lower index.
    if (anchoredPositionList_.empty()) return -1;
    const auto distance = [now = Content().AnchoredPosition()](Vec2 position) { return glm::distance(position, now); };
    return static_cast<int>(std::ranges::min_element(anchoredPositionList_, {}, distance) -
                            anchoredPositionList_.begin());
}

void ScrollLimiterList::OnUpdate() {
    if (!IsGliding()) return;
    // This may end the glide and run OnComplete, which then still sees the old CenterIndex.
    ScrollLimiterRect::OnUpdate();
    const int before = std::exchange(centerIndex_, GetCenterItem());
    if (before != centerIndex_) onCenterItemChanged(before, centerIndex_);
}

}  // namespace CFramework
