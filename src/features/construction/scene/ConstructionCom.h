#pragma once

#include "factory/scene/BaseObjectCom.h"

class ConstructionForkliftCom;

class ManagerCom;

/// TODO(unbuilt): the construction site. Only what the chapter's root uses is here.
class ConstructionCom final : public BaseObjectCom {
public:
    Ref<ManagerCom> GetManagerComByName(const std::string&) const { return nullptr; }
    void Init() {}

    Ref<ConstructionForkliftCom> ForkliftCom;
};
