/*
 * Turns lists of effect values into tweens on one panel's object. Each value it knows starts a
 * real-time tween, so the effects of a list overlap and nothing here waits for them to end.
 * Opening skips values it does not know, while closing reports whether it knew at least one.
 */
#include "framework/ui/UIPanelTweenCtrl.h"

#include "engine/motion/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "framework/events/EvtDispatcher.h"

inline namespace CFramework {

namespace {

using enum eUIEffect;
using Subject = const Ref<SceneObject>&;

constexpr Vec3 kOpeningBounce{0, 0.04f, 0};
constexpr Vec3 kClosingSquash{0, -0.08f, 0};

Vec3 OneScreenRight() { return {UiSpace::Size().x, 0, 0}; }
Vec3 OneScreenDown() { return {0, -UiSpace::Size().y, 0}; }

void AnimObjAlpha(Subject obj, float from, float to, float sec) {
    obj->GetOrAddComponent<CanvasGroup>()->SetAlpha(from);
    Tween::Fade(obj, to, sec).RealTime();
}

void AnimObjPos(Subject obj, Vec3 from, Vec3 to, float sec) {
    obj->SetLocalPosition(from);
    Tween::LocalMove(obj, to, sec).RealTime();
}

Tween AnimObjScale(Subject obj, Vec3 from, Vec3 to, float sec) {
    obj->SetLocalScale(from);
    return Tween::Scale(obj, to, sec).RealTime();
}

// The unfolding takes sec / 3 and the bounce a full sec after it, so with 0.3 the whole effect
// lasts 0.4.
void AnimObjScale_PunchScaleEnd(Subject obj, Vec3 from, Vec3 to, float sec) {
    AnimObjScale(obj, from, to, sec / 3).OnComplete(Closure(obj.Get(), [obj, sec] {
        Tween::PunchScale(obj, kOpeningBounce, sec).RealTime();
    }));
}

// Squashes for sec / 2 and then drops for sec, one and a half times the given length in all. The
// capture copies the Ref, which the second stage needs after this call has returned.
void AnimObjVerticalOut_PunchStart(Subject obj, float sec) {
    Tween::PunchScale(obj, kClosingSquash, sec / 2).RealTime().OnComplete(Closure(obj.Get(), [obj, sec] {
        AnimObjPos(obj, Vec3(0), OneScreenDown(), sec);
    }));
}

void PlayIn(Subject obj, eUIEffect effect, float sec) {
    switch (effect) {
        case TweenAlphaIn: AnimObjAlpha(obj, 0, 1, sec); break;
        case TweenHorizontalIn: AnimObjPos(obj, OneScreenRight(), Vec3(0), sec); break;
        case TweenVerticalIn: AnimObjPos(obj, OneScreenDown(), Vec3(0), sec); break;
        case TweenScaleIn: AnimObjScale(obj, Vec3(0), Vec3(1), sec); break;
        case TweenScaleVerticalIn_PunchScaleEnd: AnimObjScale_PunchScaleEnd(obj, {1, 0, 1}, Vec3(1), sec); break;
        default: break;
    }
}

bool PlayOut(Subject obj, eUIEffect effect, float sec) {
    switch (effect) {
        // Leaves the switch for the fade below, which the slides and the scaling share.
        case TweenAlphaOut: break;
        case TweenHorizontalOut: AnimObjPos(obj, Vec3(0), -OneScreenRight(), sec); break;
        case TweenVecticalOut: AnimObjPos(obj, Vec3(0), OneScreenDown(), sec); break;
        case TweenScaleOut: AnimObjScale(obj, Vec3(1), Vec3(0), sec); break;
        // Returns ahead of the fade, so this effect leaves the alpha alone.
        case TweenVerticalOut_PunchStart: AnimObjVerticalOut_PunchStart(obj, sec); return true;
        default: return false;
    }
    AnimObjAlpha(obj, 1, 0, sec);
    return true;
}

}  // namespace

void UIPanelTweenCtrl::PushTweenInHandler(Subject obj, std::span<const eUIEffect> effects, float sec,
                                          bool needMainNodeAnim) {
    // Sent even when the list is empty; an opening passes false and a close true.
    if (needMainNodeAnim) EvtDispatcher::Trigger(Events::OnMoveMainNode, {false});
    for (const eUIEffect effect : effects) PlayIn(obj, effect, sec);
}

bool UIPanelTweenCtrl::PopTweenOutHandler(Subject obj, std::span<const eUIEffect> effects, float sec,
                                          bool needMainNodeAnim) {
    if (needMainNodeAnim) EvtDispatcher::Trigger(Events::OnMoveMainNode, {true});
    bool played = false;
    // The |= calls PlayOut for every effect, where || would stop after the first one that played.
    for (const eUIEffect effect : effects) played |= PlayOut(obj, effect, sec);
    return played;
}

}  // namespace CFramework
