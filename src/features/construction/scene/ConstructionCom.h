#pragma once

#include "factory/scene/BaseObjectCom.h"

class ConstructionForkliftCom;

/// TODO(unbuilt): the construction site. Only what the chapter's root uses is here.
class ConstructionCom final : public BaseObjectCom {
public:
    void Init() {}

    Ref<ConstructionForkliftCom> ForkliftCom;
};
