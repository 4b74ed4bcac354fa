/*
 * Answers what a player could see and press at this moment, for scripts that name things by path.
 * Find and FindAll turn a path into objects, first under the UI root and then in the scene, and
 * PathOf goes the other way for reports. IsVisible, PressPoint, CoverOf and IsWhole then judge an
 * object by its clipped rectangle, its opacity and what a press at sample points would hit. It
 * keeps no state of its own, so an answer holds only until the next frame.
 */
#include "Sight.h"

#include "engine/motion/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSpace.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "framework/ui/PanelChrome.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/GuidePanel.h"

namespace {

// Opacity at or below this counts as invisible.
constexpr float kFaintest = 0.05f;

Ref<SceneObject> UiRoot() { return Mgr::uiMgr ? Mgr::uiMgr->GetUIRoot() : nullptr; }

// A "*" stands for any run of characters, even none. For "Item12" against "Item*2", the start
// "Item" fits, then the rest "2" is tried on "12", which fails, and on "2", which fits.
bool Matches(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    for (size_t from = star; from <= name.size(); ++from) {
        if (Matches(name.substr(from), pattern.substr(star + 1))) return true;
    }
    return false;
}

using Objects = std::vector<std::unique_ptr<SceneObject>>;

// Follows a path one step per level. A step is a name with optional "*", "#N" for the Nth active
// child counted from 0, or "**" for any number of levels.
void Collect(const Objects& among, std::string_view path, std::vector<Ref<SceneObject>>& found) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Here "**" stands for no level at all; the loop below passes the whole path on, so that it
    // can also stand for one or more.
    if (step == "**") Collect(among, rest, found);
    int place = 0;
    for (const auto& object : among) {
        // Objects that are inactive or about to be destroyed are skipped before the count, so they
        // take up no place. PathOf must count in the same way.
        if (!object->IsActive() || object->IsDestroyPending()) continue;
        if (step == "**") {
            Collect(object->ChildList(), path, found);
        } else if (step.starts_with('#') ? step.substr(1) == std::to_string(place) : Matches(object->Name(), step)) {
            rest.empty() ? found.push_back(object.get()) : Collect(object->ChildList(), rest, found);
        }
        ++place;
    }
}

// Multiplies the fading of the object and its ancestors: a label at 0.5 in a panel at 0.08 comes
// to 0.04, which is too faint to count as visible.
float Opacity(const SceneObject& object) {
    const CanvasGroup* group = object.ComponentPointer<CanvasGroup>();
    const PanelChrome* chrome = object.ComponentPointer<PanelChrome>();
    return (group ? group->Alpha() : 1) * (chrome ? chrome->Shown() : 1) *
           (object.ParentPointer() ? Opacity(*object.ParentPointer()) : 1);
}

Rect WholeScreen() { return Rect::FromCorners({0, 0}, Screen::Size()); }

}  // namespace

std::vector<std::string> Sight::Panels() {
    std::vector<std::pair<int, std::string>> shown;
    if (const auto root = UiRoot()) {
        for (const auto& child : root->ChildList()) {
            const Canvas* canvas = child->ComponentPointer<Canvas>();
            if (canvas && child->IsActive() && !child->IsDestroyPending() && child->Name().ends_with("Panel")) {
                shown.emplace_back(canvas->SortingOrder(), child->Name());
            }
        }
    }
    // Lowest first, so the topmost panel comes last. Panels of equal order keep their order as
    // children.
    std::ranges::stable_sort(shown, {}, [](const auto& panel) { return panel.first; });
    std::vector<std::string> names;
    for (auto& panel : shown) names.push_back(std::move(panel.second));
    return names;
}

// True when the topmost thing at the point is the guard of an open panel, which swallows the
// press. A point where nothing is hit gives false.
bool Sight::IgnoresPressAt(Vec2 point) {
    const Ref<SceneObject> hit = UiEvents::TopHit(point);
    return hit &&
           std::ranges::any_of(Mgr::uiMgr->OpenPanels(), [&](const auto& ui) { return ui->PressGuard() == hit; });
}

bool Sight::IsOpen(std::string_view panel) { return std::ranges::count(Panels(), panel) > 0; }

std::string Sight::TopPanel() {
    auto panels = Panels();
    // Those that lie over the others and take no presses.
    std::erase_if(panels, [](const auto& name) {
        return name == "TopPanel" || name == "PromptPopPanel" || name == "SaveNoticePanel";
    });
    // Relies on the order of Panels; the result is empty when no other panel is open.
    return panels.empty() ? "" : panels.back();
}

std::vector<Ref<SceneObject>> Sight::FindAll(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    if (const auto root = UiRoot()) Collect(root->ChildList(), path, found);
    // A path that starts at a panel is not looked for in the scene, so a closed panel gives
    // nothing instead of some namesake there.
    const bool isInPanel = path.substr(0, path.find('/')).ends_with("Panel");
    if (found.empty() && !isInPanel) Collect(Scene::Roots(), "**/" + std::string(path), found);
    return found;
}

Ref<SceneObject> Sight::Find(std::string_view path) {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

// Builds a path that FindAll can follow back. Children of the UI root go by bare name, as Collect
// starts among them.
std::string Sight::PathOf(const SceneObject& object) {
    const SceneObject* parent = object.ParentPointer();
    if (!parent || parent == UiRoot().Get()) return object.Name();
    int place = 0;
    int namesakes = 0;
    for (const auto& sibling : parent->ChildList()) {
        if (!sibling->IsActive() || sibling->IsDestroyPending()) continue;
        if (sibling->Name() == object.Name()) ++namesakes;
        // Counts the active siblings before this one. If two active children are called "Cell" and
        // this one is third in line, its step is "#2".
        if (sibling->SiblingIndex() < object.SiblingIndex()) ++place;
    }
    return PathOf(*parent) + "/" + (namesakes > 1 ? "#" + std::to_string(place) : object.Name());
}

const WorldText* Sight::FloatingText(const SceneObject& object) {
    const auto* text = object.ComponentPointer<WorldText>();
    return text && text->floating && text->IsEnabled() ? text : nullptr;
}

bool Sight::IsWidget(const SceneObject& object) {
    const auto root = UiRoot();
    return root && object.IsInside(*root);
}

bool Sight::IsVisible(const SceneObject& object) {
    if (!object.IsActive()) return false;
    if (const WorldText* text = FloatingText(object)) return !text->ShownRect().Intersection(WholeScreen()).IsEmpty();
    // The camera is checked first because Middle uses it without asking.
    if (!IsWidget(object)) return Camera::Main() && WholeScreen().Contains(Middle(object));
    return Opacity(object) > kFaintest && !UiSpace::VisibleScreenRect(object).IsEmpty();
}

bool Sight::IsEnabled(const SceneObject& object) {
    const Selectable* control = object.ComponentPointer<Selectable>();
    // Something that is not a control has nothing to switch off, so it counts as enabled.
    return !control || control->IsInteractable();
}

std::string Sight::TextOf(const SceneObject& object) {
    std::string text;
    for (const auto& label : object.GetComponentsInChildren<Text>())
        text += (text.empty() ? "" : " ") + label->PlainText();
    return text;
}

// For an object outside the UI a main camera must exist. The centre of its collider is preferred,
// since its position may lie elsewhere, such as at its foot.
Vec2 Sight::Middle(const SceneObject& object) {
    if (IsWidget(object)) return UiSpace::ScreenRect(object).Center();
    const auto collider = object.GetComponentInChildren<BoxCollider>();
    return Vec2(Camera::Main()->WorldToScreenPoint(collider ? collider->WorldBox().center : object.Position()));
}

std::optional<Vec2> Sight::PressPoint(const SceneObject& object) {
    if (!IsVisible(object)) return std::nullopt;
    // The guide covers everything, but passes on a press on what it points at.
    const auto& step = GuideManager::Ins().CurrentGuideModel();
    // IsShowing is asked first, so the step is only used while the guide is up.
    if (GuidePanel::IsShowing() && step->Target().Get() == &object) return GuidePanel::WantedTap();
    // A scene object can be pressed only where no widget lies over its middle.
    if (!IsWidget(object)) return UiEvents::TopHit(Middle(object)) ? std::nullopt : std::optional(Middle(object));

    const Rect area = UiSpace::VisibleScreenRect(object);
    // The middle is tried first, then four points around it, so a partly covered object can still
    // be pressed. For an area at (100, 200) of size 80 by 40, the second point is (120, 210).
    for (const Vec2 share :
         {Vec2(0.5f, 0.5f), Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
        const Vec2 point = area.Min() + area.Size() * share;
        const auto hit = UiEvents::TopHit(point);
        // A label takes no presses itself, but a press on it reaches the button that carries it.
        const auto control = UiEvents::PressTarget(point);
        if ((hit && hit->IsInside(object)) || (control && object.IsInside(*control))) return point;
    }
    return std::nullopt;
}

// Finds what hides part of a label, or nothing when the object is no label, is not visible or is
// not in the UI. The sample points lie closer to the edges than those of PressPoint, so that a
// covered corner is noticed.
Ref<SceneObject> Sight::CoverOf(const SceneObject& object) {
    if (!object.ComponentPointer<Text>() || !IsVisible(object) || !IsWidget(object)) return {};
    const Rect area = UiSpace::VisibleScreenRect(object);
    for (const Vec2 share :
         {Vec2(0.5f, 0.5f), Vec2(0.1f, 0.1f), Vec2(0.9f, 0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
        const auto hit = UiEvents::TopHit(area.Min() + area.Size() * share);
        // What the label lies in, or what lies in it, does not cover it.
        if (hit && !hit->IsInside(object) && !object.IsInside(*hit)) return hit;
    }
    return {};
}

// Stricter than IsVisible: no edge may be cut off.
bool Sight::IsWhole(const SceneObject& object) {
    if (!IsVisible(object)) return false;
    if (const WorldText* text = FloatingText(object)) {
        const Rect& area = text->ShownRect();
        return glm::all(glm::greaterThanEqual(area.Min(), Vec2(0))) &&
               glm::all(glm::lessThanEqual(area.Max(), Screen::Size()));
    }
    // Other scene objects are judged by their middle alone, which IsVisible has already found on
    // the screen.
    if (!IsWidget(object)) return true;
    constexpr float kPixel = 1;
    // Compares the full rectangle with the part left after clipping. Up to one unit of difference
    // per edge is let through, so rounding does not count as a cut.
    const Rect area = UiSpace::ScreenRect(object), shown = UiSpace::VisibleScreenRect(object);
    return glm::all(glm::lessThanEqual(glm::abs(area.Min() - shown.Min()), Vec2(kPixel))) &&
           glm::all(glm::lessThanEqual(glm::abs(area.Max() - shown.Max()), Vec2(kPixel)));
}

std::vector<Ref<SceneObject>> Sight::Widgets() {
    std::vector<Ref<SceneObject>> widgets;
    if (const auto root = UiRoot()) {
        root->Walk([&](SceneObject& object) {
            // Only labels and things that handle the pointer are listed; bare containers and
            // pictures are left out.
            const bool matters = object.ComponentPointer<Text>() || object.ComponentPointer<PointerHandler>();
            if (matters && IsVisible(object)) widgets.emplace_back(&object);
            return object.IsActive();
        });
    }
    return widgets;
}
