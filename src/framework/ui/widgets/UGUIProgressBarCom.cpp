#include "framework/ui/widgets/UGUIProgressBarCom.h"

#include "engine/core/Format.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UGUIProgressBarCom);
QUELLAN_COMPONENT(UGUIProgressFillBarCom);

namespace {

constexpr float kFlashLightening = 0.7f;
constexpr float kFlashSeconds = 0.7f;
/// Closer than this, the bar goes straight to its target.
constexpr float kSnapDistance = 0.05f;
/// By direction.
constexpr Vec2 kPivots[] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};

}  // namespace

void UGUIProgressBarCom::SetProgress(float v, eUGUIProgressBarAnimType type) {
    Prepare();
    animType_ = type;
    targetProgress_ = v > 0 ? Clamp01(std::round(v * 100) / 100) : 0;
    if (targetProgress_ != currentProgress_) Flash();
    if (type == eUGUIProgressBarAnimType::Immediately) JumpToTarget();
}

void UGUIProgressBarCom::SetFgWidth(int curWidth, int lastWidth) {
    fgWidth = static_cast<float>(curWidth);
    lastWidth_ = static_cast<float>(lastWidth);
}

void UGUIProgressBarCom::Prepare() {
    if (std::exchange(prepared_, true)) return;
    RectTransform& rect = fg->Transform();
    origColor_ = fg->GetColor();
    if (fgWidth == 0) fgWidth = rect.Width();
    if (fgHeight == 0) fgHeight = rect.Height();
    rect.SetPivot(kPivots[static_cast<int>(directionType)]);
    SetLength(0);
}

void UGUIProgressBarCom::Flash() const {
    Tween::KillAll(fg->OwnerRef());
    fg->SetColor(Lerp(origColor_, Color::White(), kFlashLightening));
    Tween::Tint(fg->OwnerRef(), origColor_, kFlashSeconds);
}

void UGUIProgressBarCom::JumpToTarget() {
    currentProgress_ = targetProgress_;
    if (Axis() == 1) return SetLength(fgHeight * targetProgress_);
    const float width = Lerp(lastWidth_, fgWidth, targetProgress_);
    SetLength(width);
    if (numberTxt) numberTxt->SetText(FormatNumber(width / (fullWidth > 0 ? fullWidth : fgWidth) * 100, "0.0") + "%");
}

void UGUIProgressBarCom::OnUpdate() {
    if (currentProgress_ == targetProgress_) return;
    const bool stepping = animType_ == eUGUIProgressBarAnimType::Anim;
    const float goal = targetProgress_ * FullLength();
    if (std::abs(currentProgress_ - targetProgress_) < kSnapDistance || (smooth == 0 && !stepping)) {
        currentProgress_ = targetProgress_;
        return SetLength(goal);
    }
    const float length = fg->Transform().Size()[Axis()];
    const float next = stepping ? MoveTowards(length, goal, smooth) : Lerp(length, goal, smooth);
    currentProgress_ = next / FullLength();
    SetLength(next);
}

void UGUIProgressBarCom::SetLength(float length) const {
    Vec2 size = fg->Transform().Size();
    size[Axis()] = length;
    fg->Transform().SetSize(size);
}

void UGUIProgressFillBarCom::SetProgress(float v) { Find<Image>("")->SetFillAmount(v); }

}  // namespace CFramework
