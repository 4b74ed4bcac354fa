/*
 * Starts a routine that clones the icon at short intervals and sends each clone on a tween of two
 * legs, which destroys it at the end. The callback runs on the routine's own timer and not on the
 * tweens.
 */
#include "framework/ui/widgets/ResourceAnimEffCom.h"

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"

inline namespace CFramework {

namespace {

constexpr float kLaunchGap = 0.02f;
constexpr float kWaitForEachIcon = 0.05f;
constexpr float kLegSeconds = 0.5f;
constexpr float kMostTilt = 90;
constexpr Vec2 kScatter{150, 200};

void FlyCopy(const SceneObject& icon, Vec3 start, Vec3 end) {
    const Ref<SceneObject> parent = icon.Parent();
    const Ref<SceneObject> copy = icon.Clone(parent);
    const Vec3 from = parent->InverseTransformPoint(start);
    // Keeps a layout group on the parent from placing the copy against its tween.
    copy->GetOrAddComponent<LayoutElement>()->ignore = true;
    copy->SetLocalScale(1);
    copy->SetLocalEulerAngles({0, 0, Random::Range(-kMostTilt, kMostTilt)});
    copy->SetLocalPosition(from);
    copy->SetActive(true);
    // The first leg ends at a random point around the start, at most 150 to the side and 200 up or
    // down.
    Tween::Sequence(copy.Get())
        .Append(Tween::LocalMove(copy, Vec3(Vec2(from) + kScatter * Random::InsideUnitCircle(), 0), kLegSeconds))
        .Append(Tween::LocalMove(copy, parent->InverseTransformPoint(end), kLegSeconds))
        .RealTime()
        .OnComplete(Bind(copy.Get(), &SceneObject::Destroy));
}

// Takes its parameters by value, because it outlives the call that starts it and references could
// dangle.
Routine Shower(Action callback, Ref<SceneObject> icon, Vec3 start, Vec3 end, int coinNum) {
    for (int i = 0; i < coinNum; ++i) {
        co_await RealSeconds(kLaunchGap);
        // The icon may be destroyed during a wait; the count and the callback go on without it.
        if (icon) FlyCopy(*icon, start, end);
    }
    // Grows with the count: 20 coins take 0.4 seconds to launch and wait 1 more, 10 take 0.2 and
    // wait 0.5.
    co_await RealSeconds(kWaitForEachIcon * static_cast<float>(coinNum));
    callback();
}

}  // namespace

void ResourceAnimEffCom::CreateResourceEffect(Action callback, const Ref<SceneObject>& icon, Vec3 start, Vec3 end,
                                              int coinNum) {
    Routine::Start(Shower(std::move(callback), icon, start, end, coinNum));
}

}  // namespace CFramework
