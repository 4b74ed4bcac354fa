/*
 * Record stores the plain look, and MakeHD and OnReset both work from that record through Enlarge,
 * so repeated factors do not pile up. Record must therefore come before either.
 */
#include "framework/ui/widgets/HDFontCom.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

inline namespace CFramework {

QUELLAN_COMPONENT(HDFontCom);

void HDFontCom::Record() {
    const Ref<Text> text = Find<Text>("");
    originSize_ = text->FontSize();
    size_ = text->Transform().Size();
    scale_ = Owner().LocalScale();
    for (const auto& child : Owner().Children()) {
        if (!IsRecorded(child)) children_.push_back({child, child->LocalScale(), child->LocalPosition()});
    }
}

void HDFontCom::MakeHD(float plus) {
    // All children are checked before anything changes, so a throw leaves the look as it was.
    for (const auto& child : Owner().Children()) {
        if (!IsRecorded(child)) throw std::logic_error(child->Path() + " has not been recorded");
    }
    Enlarge(plus);
}

bool HDFontCom::IsRecorded(const Ref<SceneObject>& child) const {
    return std::ranges::count(children_, child, &ChildPose::child) > 0;
}

void HDFontCom::Enlarge(float plus) {
    const Ref<Text> text = Find<Text>("");
    // Cut to a whole number: 15 at a factor of 1.5 becomes 22.
    text->SetFontSize(std::trunc(originSize_ * plus));
    text->Transform().SetSize(size_ * plus);
    Owner().SetLocalScale(scale_ / plus);
    // Children inherit the owner's smaller scale, so their own scale and offset grow to cancel it.
    for (const auto& [child, scale, position] : children_) {
        // A recorded child may be gone by now.
        if (!child) continue;
        child->SetLocalScale(scale * plus);
        child->SetLocalPosition(position * plus);
    }
}

}  // namespace CFramework
