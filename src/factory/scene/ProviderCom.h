#pragma once

#include "factory/scene/ReceiverCom.h"

/// A pile that also gives cases. Nothing is ever reserved: a carrier asks again when it arrives.
class ProviderCom : public ReceiverCom {
public:
    virtual bool CanTake(int num) const { return CaseNum() >= num; }
    int CanTakeNum() const { return CaseNum(); }
    /// Gives up to `num` cases, one after another, and calls back with the place that each came from. When there is
    /// none to give it calls back once, at once.
    virtual void TakeAway(int num, Callback<Vec3> onLanded);
    virtual Ref<SceneObject> GetProvidePos() const { return providePos; }

    /// Where a carrier goes to take cases.
    Ref<SceneObject> providePos;

    QUELLAN_DERIVED_FIELDS(ReceiverCom, providePos);

private:
    Routine GiveInTurn(int num, Callback<Vec3> onLanded);
};
