/*
 * Draws a fill by scaling the bar sideways and narrowing its UV window by the same share, so that
 * the pattern is not squeezed. The first SetFillAmount also decides whether OnUpdate goes on to
 * grow the bar.
 */
#include "framework/ui/widgets/AnimatedProgressbar.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

inline namespace CFramework {

QUELLAN_COMPONENT(AnimatedProgressbar);
QUELLAN_COMPONENT(AnimatedProgressExample);

void AnimatedProgressbar::Init(float curFillAmount, float maxAmount, bool set, float addSpeed, float uvSpeed) {
    CurFillAmount = curFillAmount;
    MaxAmount = maxAmount;
    isSet = set;
    Addspeed = addSpeed;
    UVspeed = uvSpeed;
    if (!fullUvWidth_) SetFillAmount(CurFillAmount);
}

void AnimatedProgressbar::SetFillAmount(float amount) {
    Rect uv = m_barUI->UvRect();
    // Later calls overwrite the UV width, so the full one is kept here: with a full width of 4, an
    // amount of 0.25 gives 1 however often it is set.
    if (!fullUvWidth_) {
        fullUvWidth_ = uv.width;
        filling_ = !isSet;
    }
    CurFillAmount = Clamp01(amount);
    uv.width = *fullUvWidth_ * CurFillAmount;
    m_barUI->SetUvRect(uv);
    const Vec3 scale = m_barUI->Owner().LocalScale();
    m_barUI->Owner().SetLocalScale({CurFillAmount, scale.y, scale.z});
}

void AnimatedProgressbar::OnCreate() {
    if (isNeedSelfInit) SetFillAmount(CurFillAmount);
}

void AnimatedProgressbar::OnUpdate() {
    // Once the maximum is reached the growth stays off, even if the fill is lowered afterwards.
    filling_ = filling_ && CurFillAmount < MaxAmount;
    if (filling_) SetFillAmount(CurFillAmount + Addspeed);
    Rect uv = m_barUI->UvRect();
    uv.x = std::fmod(uv.x - UVspeed, 1.0f);
    m_barUI->SetUvRect(uv);
}

}  // namespace CFramework
