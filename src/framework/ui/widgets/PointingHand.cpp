/*
 * Works out where the fingertip goes and which way the hand faces. The widget overload brings the
 * centre of the widget's bounds into the space of the hand's parent and passes the rest to the
 * other.
 */
#include "framework/ui/widgets/PointingHand.h"

#include <algorithm>

#include "engine/ui/UiSpace.h"

inline namespace CFramework {

namespace {

/// Off the middle of the focus, in fractions of its size.
constexpr Vec2 kFingertip{0.28f, -0.24f};
constexpr float kRoomForHand = 96;

}  // namespace

void PointHandAt(SceneObject& hand, const Rect& focus, const Rect& screen) {
    const float side = focus.Max().x + kRoomForHand > screen.Max().x ? -1 : 1;
    // For a focus of 200 by 100 centred on 0 this is (56, -24), or (-56, -24) when mirrored.
    const Vec2 fingertip = focus.Center() + focus.Size() * kFingertip * Vec2(side, 1);
    // Near the lower edge the hand is lifted to keep its room.
    hand.SetLocalPosition({fingertip.x, std::max(fingertip.y, screen.Min().y + kRoomForHand), 0});
    hand.SetLocalScale({side, 1, 1});
}

void PointHandAt(SceneObject& hand, const SceneObject& widget, const Rect& screen) {
    const Rect bounds = UiSpace::Bounds(widget);
    const SceneObject* parent = hand.ParentPointer();
    const Vec2 center = parent ? Vec2(parent->InverseTransformPoint(Vec3(bounds.Center(), 0))) : bounds.Center();
    PointHandAt(hand, Rect::FromCorners(center - bounds.Size() / 2.0f, center + bounds.Size() / 2.0f), screen);
}

}  // namespace CFramework
