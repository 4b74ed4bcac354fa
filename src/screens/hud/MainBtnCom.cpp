/*
 * Hands each click on to whatever MainBtnCB holds at that moment, so an owner may assign it after
 * binding.
 */
#include "screens/hud/MainBtnCom.h"

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(MainBtnCom);

void MainBtnCom::OnBound() {
    MainBtn->onClick.Add(Closure(this, [this] { MainBtnCB(); }));
}

void MainBtnCom::SetGray(bool isGray) {
    MainBtn->SetInteractable(!isGray);
    SetShown(Lock, isGray);
}
