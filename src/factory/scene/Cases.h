#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

class Template;

/// The prop ids of the finished goods, which the warehouse holds.
namespace Goods {
inline constexpr int Washed = 9;
inline constexpr int Cut = 10;
inline constexpr int Fried = 11;
inline constexpr int Packed = 12;
inline constexpr int Finished[] = {Cut, Fried, Packed};
}  // namespace Goods

/// Cases change hands one at a time, this far apart.
inline constexpr float kSecondsBetweenCases = 0.1f;

/// How each of the finished goods looks in a case.
struct GoodsTemplates {
    /// Null for any other kind.
    const Template* GetTemplateByType(int kind) const;

    const Template* cuttedTemplate = nullptr;
    const Template* friedTemplate = nullptr;
    const Template* packedTemplate = nullptr;

    QUELLAN_FIELDS(cuttedTemplate, friedTemplate, packedTemplate);
};

/// Lets a case that has just been put in its place hop there from `start`. It is only for the eye: the case counts
/// from the moment it is put down.
void HopIntoPlace(const Ref<SceneObject>& box, Vec3 start);
