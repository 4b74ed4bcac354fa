/*
 * Builds dormant trees of scene objects in two passes, and wakes them only when both are done. The
 * first pass makes every object and component; the second fills in their fields, because a field
 * may refer to a component anywhere in the tree. Templates go through Build, which lists the
 * components in `unread` between the passes, while Clone uses a map from each original to its
 * copy. Either way Wake comes last, so a failure in Build or in CopyTree drops a tree that has
 * never been active.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/core.h>

#include "engine/scene/TemplateExpander.h"

namespace {

void ReadProperty(SceneObject& object, const Value& entry) {
    const std::string& key = entry.Key();
    if (key == "at") {
        object.SetLocalPosition(entry.ToVec3());
    } else if (key == "rot") {
        // A single angle is a heading.
        object.SetLocalEulerAngles(entry.IsScalar() ? kUp * entry.Float() : entry.ToVec3());
    } else if (key == "scale") {
        object.SetLocalScale(entry.ToVec3(1));
    } else if (key == "tag") {
        object.SetTag(entry.Text());
    } else if (key == "layer") {
        object.SetLayer(static_cast<Layer>(fields::ReadEnum(entry, EnumTableOf(Layer{}))));
    } else {
        entry.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

}  // namespace

Ref<SceneObject> TreeBuilder::Instantiate(const Value& node, std::string name, SceneObject* parent) {
    return Wake(Build(node, std::move(name), parent, false));
}

// OnLoaded has run by the time Build returns, so the errors it throws are found here too. Detach
// hands over the ownership, and the tree dies with that temporary at the end of the statement.
void TreeBuilder::Check(const Value& node, std::string name, bool allowDangling) {
    Build(node, std::move(name), nullptr, allowDangling).Detach();
}

SceneObject& TreeBuilder::Build(const Value& node, std::string name, SceneObject* parent, bool allowDangling) {
    SceneObject& root = SceneObject::CreateDormant(std::move(name), parent);
    try {
        std::vector<UnreadComponent> unread;
        Populate(root, node, unread);
        ReadComponents(unread, root, allowDangling);
    } catch (...) {
        // CreateDormant has already hung the root under its parent, so without this a half-built
        // tree would stay in the scene.
        root.Detach();
        throw;
    }
    return root;
}

void TreeBuilder::Populate(SceneObject& object, const Value& node, std::vector<UnreadComponent>& unread) {
    for (const Value& entry : node.Items()) {
        if (IsComponentKey(entry.Key())) {
            const ComponentType* type = ComponentRegistry::Find(entry.Key());
            if (!type) entry.Fail(fmt::format("unknown component \"{}\"", entry.Key()));
            object.Attach(type->create());
            // The component is held through a pointer of its own, so its address holds while
            // `components_` grows. `entry` lies inside the template, which must therefore outlive
            // the list.
            unread.push_back({object.components_.back().get(), type, &entry});
        } else if (entry.Key() == "active") {
            object.activeSelf_ = entry.Bool();
        } else if (entry.Key() != "children") {
            ReadProperty(object, entry);
        }
    }
    // Children wait until the object's own keys are done, so the list runs parent before child
    // wherever `children` stands in the template.
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->Items())
            Populate(SceneObject::CreateDormant(child.Key(), &object), child, unread);
    }
}

void TreeBuilder::ReadComponents(const std::vector<UnreadComponent>& unread, SceneObject& root, bool allowDangling) {
    for (const auto& [component, type, fields] : unread) {
        const ReadContext context{component->owner_, &root, allowDangling};
        for (const Value& entry : fields->Items()) {
            if (entry.Key() == "enabled") {
                component->enabled_ = entry.Bool();
            } else {
                type->readField(*component, entry, context);
            }
        }
    }
    // A second loop, so that OnLoaded finds the fields of every component in the tree already
    // read, not just its own.
    for (const auto& [component, type, fields] : unread) {
        try {
            component->OnLoaded();
        } catch (const ContentError&) {
            // A ContentError goes on as it is; other exceptions are reported against the template
            // entry of the component that threw.
            throw;
        } catch (const std::exception& failure) {
            fields->Fail(failure.what());
        }
    }
}

Ref<SceneObject> TreeBuilder::Clone(const SceneObject& original, SceneObject* parent) {
    // Built at the top level first, since `parent` may be inside the tree that is being copied.
    SceneObject& root = SceneObject::CreateDormant(original.name_, nullptr);
    CloneMap copies;
    try {
        CopyTree(original, root, copies);
    } catch (...) {
        root.Detach();
        throw;
    }
    // Fields wait until CopyTree has mapped the whole tree, so that references can be turned
    // towards the copies. CopyTree has also refused unregistered types, so the lookup here finds
    // one.
    original.Walk([&](const SceneObject& object) {
        for (const auto& component : object.components_) {
            const Component& from = *component;
            ComponentRegistry::Find(typeid(from))->copyFields(from, static_cast<Component&>(*copies.at(&from)), copies);
        }
        return true;
    });
    // Ownership moves from the top level to the new parent by hand, so the parent pointer and the
    // world pose have to be brought up to date as well.
    std::unique_ptr<SceneObject> detached = root.Detach();
    SceneObject::ChildrenOf(parent).push_back(std::move(detached));
    root.parent_ = parent;
    root.MarkWorldStale();
    root.NotifyParentChanged(SceneObject::Keep::LocalPose);
    return Wake(root);
}

void TreeBuilder::CopyTree(const SceneObject& original, SceneObject& copy, CloneMap& copies) {
    copies[&original] = &copy;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.position_ = original.position_;
    copy.rotation_ = original.rotation_;
    copy.scale_ = original.scale_;
    for (const auto& component : original.components_) {
        const Component& from = *component;
        const ComponentType* type = ComponentRegistry::Find(typeid(from));
        if (!type) throw std::logic_error(from.ClassName() + " cannot be cloned: it lacks QUELLAN_COMPONENT");
        copy.Attach(type->create());
        // As in ReadComponents, `enabled_` is handled apart from the fields of the component's
        // type.
        copy.components_.back()->enabled_ = from.enabled_;
        copies[&from] = copy.components_.back().get();
    }
    for (const auto& child : original.children_)
        CopyTree(*child, SceneObject::CreateDormant(child->name_, &copy), copies);
}

Ref<SceneObject> TreeBuilder::Wake(SceneObject& root) {
    root.RefreshActive();
    if (root.parent_) root.parent_->NotifyChildrenChanged();
    return &root;
}
