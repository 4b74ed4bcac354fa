#pragma once

#include "factory/scene/BaseObjectCom.h"

class WorkShopModel;

/// TODO(unbuilt): the workshop's building. Only what the chapter's root uses is here.
class WorkShopCom final : public BaseObjectCom {
public:
    void Init(std::shared_ptr<WorkShopModel>) {}
};
