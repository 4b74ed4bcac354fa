#pragma once

#include "factory/scene/ManagerFigure.h"

/// A manager who can stroll to and fro between two points.
class ManagerCom : public ManagerFigure {
public:
    /// Shows the look that is named after the manager.
    virtual void Init(const std::string& meshName);

    /// The figure that moves; its children that have an Animation are the looks.
    Ref<SceneObject> ManagerObj;
    /// Its first two children are the ends of the stroll.
    Ref<SceneObject> SplinePosRoot;

    QUELLAN_DERIVED_FIELDS(ManagerFigure, ManagerObj, SplinePosRoot);

protected:
    /// Only the first call counts.
    void InitOnce(const std::string& meshName, bool strolls);

private:
    bool KeepsGesturing() const override { return IsRunning(); }
    Routine Stroll();
    Routine WalkTo(Vec3 goal);
    Routine TurnTo(Vec3 target);
    void Trace(std::string_view step) const;

    bool isInited_ = false;
};

/// A manager of the construction yard.
class ConstructionManagerCom final : public ManagerCom {
public:
    void Init(const std::string& meshName) override { InitOnce(meshName, NeedWalk); }

    bool NeedWalk = false;

    QUELLAN_DERIVED_FIELDS(ManagerCom, NeedWalk);
};

/// The manager of a village house.
class VillageManagerCom final : public ManagerCom {
public:
    void Init(const std::string& meshName) override { InitOnce(meshName, true); }
};
