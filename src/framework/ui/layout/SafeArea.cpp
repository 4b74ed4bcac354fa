/*
 * Fits UI to the device's screen when its objects are created or started. SafeArea pins its
 * object's anchors to the uncovered area and remembers what was lost above and below; a background
 * inside it reads those amounts to stretch back out. The canvas scaling and the notch shift work
 * on their own.
 */
#include "framework/ui/layout/SafeArea.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/DeviceStatic.h"

inline namespace CFramework {

QUELLAN_COMPONENT(SafeArea);
QUELLAN_COMPONENT(SafeAreaBackGroundFitCom);
QUELLAN_COMPONENT(ScreenScaler);
QUELLAN_COMPONENT(IOSShapedScreenFitCom);

void SafeArea::Refresh() {
    if (Screen::SafeArea() == lastSafeArea_ && Screen::Size() == lastScreenSize_) return;
    lastScreenSize_ = Screen::Size();
    ApplySafeArea(Screen::SafeArea());
}

void SafeArea::ApplySafeArea(Rect area) {
    lastSafeArea_ = area;
    const Vec2 screen = Screen::Size();
    if (!ConformX) area = {0, area.y, screen.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, screen.y};

    RectTransform& panel = RectTransform::Of(Owner());
    panel.SetAnchors(area.Min() / screen, area.Max() / screen);
    // Read after the anchors are set, when the panel's height stands for area.height pixels. With
    // an area of y = 100 and height 1800 on a screen 2000 high, a panel 900 units high gives 0.5,
    // so 50 units are lost at each end.
    const float unitsPerPixel = panel.Height() / area.height;
    lostBelow_ = area.y * unitsPerPixel;
    lostAbove_ = (screen.y - area.Max().y) * unitsPerPixel;
    if (Logging) {
        Log::Info(Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                         Owner().Name(), area.x, area.y, area.width, area.height, screen.x, screen.y));
    }
}

void SafeArea::CheckSafeArea(SceneObject& background) const {
    // By anchors and not by size, so that it still covers the screen after the window is resized.
    RectTransform& rect = RectTransform::Of(background);
    rect.FillParent();
    rect.SetOffsets({0, -lostBelow_}, {0, lostAbove_});
}

void SafeAreaBackGroundFitCom::OnCreate() {
    // The fit must have run by now, since both amounts are 0 until then.
    if (const auto safeArea = Owner().GetComponentInParent<SafeArea>()) safeArea->CheckSafeArea(Owner());
}

void ScreenScaler::OnCreate() {
    const auto scaler = Find<CanvasScaler>("");
    const Vec2 design = scaler->ReferenceSize();
    // A design of 1080 x 1920 (0.56) on a screen of 1080 x 2400 (0.45) gives 0, which keeps the
    // width.
    scaler->SetMatch(design.x / design.y >= Screen::Size().x / Screen::Size().y ? 0 : 1);
}

void IOSShapedScreenFitCom::OnStart() {
    constexpr float kNotchHeight = 75;
    if (DeviceStatic::IsIOSShapedScreen()) Owner().SetLocalPosition(Owner().LocalPosition() - kUp * kNotchHeight);
}

}  // namespace CFramework
