/*
 * Collects the topmost object of each changed layout tree and lays those trees out together when
 * the Layout phase runs Flush. MarkDirty climbs to that root through enabled groups, and the
 * rebuild comes back down: a group sizes its items, lays out the nested ones, fits itself and then
 * places the items. The pending roots and the root being rebuilt are state shared by these
 * functions, so that changes a rebuild makes within its own tree do not queue it again.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

QUELLAN_COMPONENT(ContentFitter);
QUELLAN_COMPONENT(LayoutElement);

namespace {

/// Laying out one tree can resize another that stretches inside it. No honest nesting goes deeper than this.
constexpr int kMostRounds = 8;

std::vector<Ref<SceneObject>> dirtyRoots;
const SceneObject* rebuilding = nullptr;

[[maybe_unused]] const bool kFlushed = Loop::AddSystem(Phase::Layout, Layout::Flush);

// Null for a null object, an absent component or a disabled one, so it can be asked of a parent
// that may not exist.
template <class T>
T* Enabled(const SceneObject* object) {
    T* component = object ? object->ComponentPointer<T>() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

// The group is tried first because its Rebuild applies the object's fitter itself, at the point
// where the children have their sizes.
void LayOut(SceneObject& object) {
    if (auto* group = Enabled<LayoutGroup>(&object)) {
        group->Rebuild();
    } else if (auto* fitter = Enabled<ContentFitter>(&object)) {
        fitter->Apply();
    }
}

/// The topmost object whose layout takes in this one's.
SceneObject& RootOf(SceneObject& object) {
    return Enabled<LayoutGroup>(object.ParentPointer()) ? RootOf(*object.ParentPointer()) : object;
}

// Puts the former root back afterwards, so that a rebuild started inside another leaves the outer
// one marked.
void RebuildRoot(SceneObject& root) {
    const SceneObject* outer = std::exchange(rebuilding, &root);
    Guarded([&] { LayOut(root); });
    rebuilding = outer;
}

}  // namespace

void Layout::MarkDirty(SceneObject& object) {
    if (!object.IsActive()) return;
    SceneObject& root = RootOf(object);
    // Resizing items during a rebuild leads back here through RectTransform, which is why the root
    // in progress is ignored.
    if (&root == rebuilding || !(Enabled<LayoutGroup>(&root) || Enabled<ContentFitter>(&root))) return;
    if (std::ranges::find(dirtyRoots, &root, &Ref<SceneObject>::Get) == dirtyRoots.end())
        dirtyRoots.emplace_back(&root);
}

// Inactive branches below are skipped, but `object` itself is not. Its rebuild starts at its root,
// which may lie above it; a descendant inside a group is left to the rebuild of that group's root.
void Layout::RebuildNow(SceneObject& object) {
    object.Walk([&](SceneObject& below) {
        const bool isTop = &below == &object;
        if (!isTop && !below.IsActiveSelf()) return false;
        if (isTop || &RootOf(below) == &below) RebuildRoot(RootOf(below));
        return true;
    });
}

void Layout::Flush() {
    for (int round = 0; round < kMostRounds && !dirtyRoots.empty(); ++round) {
        // The list is emptied before the loop, so roots marked meanwhile wait for the next round
        // instead of disturbing the iteration. Any left after the last round stay queued for the
        // next call.
        for (const Ref<SceneObject>& root : std::exchange(dirtyRoots, {})) {
            if (root) RebuildRoot(*root);
        }
    }
}

void ContentFitter::SetFit(FitMode fit) {
    fit_ = fit;
    Layout::MarkDirty(Owner());
}

void ContentFitter::Apply() {
    RectTransform& rect = RectTransform::Of(Owner());
    std::optional<Vec2> wanted;
    if (const auto* group = Enabled<LayoutGroup>(&Owner())) {
        wanted = group->PreferredSize();
    } else if (const auto graphics = Owner().GetComponents<Graphic>(); !graphics.empty()) {
        // The one in front: a caption rather than its background.
        const Ref<Graphic>& graphic = graphics.back();
        wanted = graphic->PreferredSize(Fits(0) ? std::nullopt : std::optional(rect.Width()));
        // A caption 450 wide with a maximum of 300 is measured again at 300, so that its height is
        // the one it needs at that width.
        if (wanted && wanted->x > max_.x) wanted = graphic->PreferredSize(max_.x);
    }
    if (!wanted) return;
    const Vec2 size = glm::clamp(*wanted, min_, max_);
    rect.SetSize({Fits(0) ? size.x : rect.Width(), Fits(1) ? size.y : rect.Height()});
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Layout::MarkDirty(Owner());
}

void LayoutGroup::SetPadding(Edges padding) {
    padding_ = padding;
    Layout::MarkDirty(Owner());
}

LayoutGroup::ItemList LayoutGroup::Items() const {
    ItemList items;
    for (const auto& child : Owner().ChildList()) {
        const auto* element = child->ComponentPointer<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->ignore)) items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

void LayoutGroup::Rebuild() {
    const ItemList items = Items();
    // An item that stretched with the group would make a group that fits its items chase itself.
    constexpr Vec2 kTopLeft{0, 1};
    for (RectTransform* item : items) {
        // Read before the anchors meet, as that drops their span from the size: a span of 200 with
        // a delta of -20 is 180, which SetSize then restores as a delta of 180.
        const Vec2 size = item->Size();
        item->SetAnchors(kTopLeft, kTopLeft);
        item->SetSize(size);
    }
    // Imposed sizes come before the children's own layout, since a text's height can depend on its
    // width. The fitter needs the children's resulting sizes, and Arrange needs the group's.
    SizeItems(items);
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (child->IsActiveSelf()) LayOut(*child);
    }
    if (auto* fitter = Enabled<ContentFitter>(&Owner())) fitter->Apply();
    Arrange(items);
}

void LayoutGroup::Place(RectTransform& item, Vec2 bottomLeft) {
    // A position is where the pivot lies: an item 100 wide with its pivot at 0.5 and its left edge
    // at 20 is put at 70.
    item.Owner().SetLocalPosition(Vec3(bottomLeft + item.Size() * item.Pivot(), item.Owner().LocalPosition().z));
}
