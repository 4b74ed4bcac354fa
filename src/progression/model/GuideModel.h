#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

class SceneObject;
struct GuideData;

/// One step of the guide while it runs: its row, and the widget or scene object that it points at.
class GuideModel {
public:
    /// Throws for an id without a row.
    explicit GuideModel(int id, Ref<SceneObject> target = {}, bool targetIsShow = false);

    int GuideId() const;
    /// -1 for none.
    int NextGuideId() const;
    /// The scene object that the row names, such as "Machine_2"; "-1" for none.
    const std::string& TargetStr() const;
    /// 1 shows the mascot.
    int ShowType() const;
    bool HasText() const;
    /// "-1" for a step without a text.
    const std::string& Desc() const { return desc_; }

    bool IsAutoNext() const;
    /// Finishing it is remembered.
    bool IsSavePoint() const;
    /// Finishing it also closes the overlay.
    bool IsCompeleter() const;

    const Ref<SceneObject>& Target() const { return target_; }
    void SetTarget(Ref<SceneObject> target) { target_ = std::move(target); }
    /// The target is only pointed out: a tap anywhere goes on.
    bool TargetIsShow() const { return targetIsShow_; }
    void SetTargetShow(bool shownOnly) { targetIsShow_ = shownOnly; }

private:
    std::shared_ptr<const GuideData> data_;
    std::string desc_;
    Ref<SceneObject> target_;
    bool targetIsShow_;
};
