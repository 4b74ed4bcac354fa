/*
 * Declares the panel that puts a close button around the village shop's shelves and, on opening,
 * runs the guide steps for the owner's chest.
 */
#pragma once

#include "features/village/panels/VillageShopNodesCom.h"

class VillageShopPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<VillageShopNodesCom> VillageShopNode{this, "Root/Content/VillageShopNode"};
};

/// The shop as it is in the village.
class VillageShopPanel final : public UIPanel<VillageShopPanelCom> {
public:
    void Init() override;

private:
    void InspectGuide();
    Routine PointAtOwnerChest();
};
