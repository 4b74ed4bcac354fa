#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/reddot/RedPointHandler.h"

inline namespace CFramework {

/// The badge that shows one node of the red-dot tree.
class RedPointCom : public Component, public IRedPointNodeReciever {
public:
    /// From the template, or from a row before it calls `Regist`.
    std::string path;
    Ref<SceneObject> redPointGo;
    Ref<SceneObject> newPointGo;
    QUELLAN_FIELDS(path, redPointGo, newPointGo);

    void Regist();
    /// Takes a new path and registers it.
    void Regist(std::string newPath);
    void SetRed(eRedPointType type) override;
    eRedPointType CurrentType() const { return currentType_; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    eRedPointType currentType_ = eRedPointType::None;
};

}  // namespace CFramework
