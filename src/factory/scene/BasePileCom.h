#pragma once

#include "factory/scene/ProviderCom.h"

/// The plain pile that stations hold and forklifts serve.
class BasePileCom : public ProviderCom {
public:
    /// A forklift is on its way, so the others pass this pile over.
    bool isSelected = false;
};
