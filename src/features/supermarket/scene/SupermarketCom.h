#pragma once

#include "factory/scene/BaseObjectCom.h"

class QuellanManagerCom;
class SuperMarketModel;
class SupermarketForkliftCom;

/// TODO(unbuilt): the supermarket's building. Only what the chapter's root uses is here.
class SupermarketCom final : public BaseObjectCom {
public:
    void Init(std::shared_ptr<SuperMarketModel>) {}

    Ref<SupermarketForkliftCom> forkliftCom;
    Ref<QuellanManagerCom> SMManager;
};
