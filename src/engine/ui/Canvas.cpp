/*
 * Gathers the graphics to draw, back to front, and keeps screen canvases as large as the window.
 * Running canvases register themselves in one of two lists when enabled and leave it when
 * disabled. Each frame's entries come from walking the objects below those canvases, with a
 * UiState that modifiers change on the way down, and a stable sort by sorting order then keeps
 * hierarchy order among equals.
 */
#include "engine/ui/Canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSpace.h"

QUELLAN_COMPONENT(Canvas);
QUELLAN_COMPONENT(CanvasScaler);

namespace {

// The running canvases of each top-level mode, oldest first.
std::vector<Ref<Canvas>> screenCanvases;
std::vector<Ref<Canvas>> worldCanvases;

// `state` is a copy, so changes reach this object and those below it but not its siblings.
// Modifiers run before any graphic is recorded, so the order of components on one object does not
// matter between the two.
void Collect(const SceneObject& object, UiState state, std::vector<Canvas::Entry>& entries) {
    const auto& components = object.ComponentList();
    for (const auto& component : components) {
        const auto* modifier = dynamic_cast<const UiModifier*>(component.get());
        if (modifier && component->IsRunning()) modifier->Modify(state);
    }
    for (const auto& component : components) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) entries.push_back({graphic, state});
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActive()) Collect(*child, state, entries);
    }
}

void Sort(std::vector<Canvas::Entry>& entries) {
    const auto order = [](const Canvas::Entry& entry) { return entry.state.sortingOrder; };
    if (!std::ranges::is_sorted(entries, {}, order)) std::ranges::stable_sort(entries, {}, order);
}

/// Keeps the canvas's place and scale in the scene, but lays it flat on the screen.
Mat4 FacingCamera(const SceneObject& canvas, const Camera& camera) {
    const float unitsPerMetre = UiSpace::Size().y / (2 * camera.orthographicSize);
    const Mat4 placed = glm::translate(Mat4(1), UiSpace::FromScene(canvas.Position()));
    // Read from right to left: the inverse takes a world point into the canvas's own space, then
    // it is scaled and moved to the canvas's place. The rotation is never put back, which is what
    // lays the canvas flat.
    return glm::scale(placed, glm::abs(canvas.WorldScale()) * unitsPerMetre) * glm::inverse(canvas.WorldMatrix());
}

}  // namespace

std::vector<Canvas::Entry> Canvas::ScreenGraphics() {
    std::vector<Entry> entries;
    for (const Ref<Canvas>& canvas : screenCanvases) Collect(canvas->Owner(), {}, entries);
    Sort(entries);
    return entries;
}

std::vector<Canvas::Entry> Canvas::WorldGraphics() {
    std::vector<Entry> entries;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return entries;

    std::vector<Ref<Canvas>> farthestFirst = worldCanvases;
    std::ranges::stable_sort(farthestFirst, std::greater(), [forward = camera->Owner().Forward()](const auto& canvas) {
        return glm::dot(canvas->Owner().Position(), forward);
    });
    for (const Ref<Canvas>& canvas : farthestFirst) {
        const SceneObject& object = canvas->Owner();
        // A canvas scaled to zero on some axis has no inverse for FacingCamera to use.
        if (glm::determinant(object.WorldMatrix()) == 0) continue;
        Collect(object, {.worldToUi = FacingCamera(object, *camera)}, entries);
    }
    Sort(entries);
    return entries;
}

void Canvas::FitAllToScreen() {
    static Vec2 fittedTo;
    if (std::exchange(fittedTo, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : screenCanvases) canvas->FitToScreen();
}

float Canvas::PixelsPerUnit() { return screenCanvases.empty() ? 1 : screenCanvases.front()->OwnPixelsPerUnit(); }

float Canvas::OwnPixelsPerUnit() const {
    const CanvasScaler* scaler = Owner().ComponentPointer<CanvasScaler>();
    return scaler ? scaler->PixelsPerUnit(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectTransform::Of(Owner());
    if (mode_ == CanvasMode::Screen) rect.SetSize(Screen::Size() / OwnPixelsPerUnit());
}

int Canvas::SortingOrder() const {
    if (sortingOrder_ || !Owner().Parent()) return sortingOrder_.value_or(0);
    const Ref<Canvas> above = Owner().Parent()->GetComponentInParent<Canvas>();
    return above ? above->SortingOrder() : 0;
}

void Canvas::Modify(UiState& state) const { state.sortingOrder = sortingOrder_.value_or(state.sortingOrder); }

void Canvas::OnLoaded() { FitToScreen(); }

// FitAllToScreen reaches only registered canvases, so one that was disabled while the screen
// changed catches up here.
void Canvas::OnEnable() {
    FitToScreen();
    if (mode_ == CanvasMode::Screen) screenCanvases.push_back(this);
    if (mode_ == CanvasMode::World) worldCanvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(mode_ == CanvasMode::World ? worldCanvases : screenCanvases, Ref(this)); }

void CanvasScaler::SetMatch(float match) {
    match_ = match;
    // The screen has not changed, so FitAllToScreen would not pick up the new match.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

// With a reference of 720 by 1280 and a screen of 1440 by 1920 the ratios are 2 and 1.5. Without a
// match the smaller, 1.5, gives a canvas of 960 by 1280; a match of 0 gives 2, and so 720 by 960.
// Values between blend the ratios by powers.
float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceSize_;
    return match_ ? std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_) : std::min(ratio.x, ratio.y);
}
