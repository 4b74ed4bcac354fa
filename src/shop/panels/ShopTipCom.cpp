/*
 * Fills the tip bubble and places it under the button whose position came with the event.
 */
#include "shop/panels/ShopTipCom.h"

#include "data/ConstStr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"

QUELLAN_COMPONENT(ShopTipCom);

namespace {

constexpr float kGap = 28;
constexpr float kMargin = 12;

}  // namespace

void ShopTipCom::OnBound() { Listen(Events::UpdateShopTipsView, Bind(this, &ShopTipCom::UpdateTipView)); }

void ShopTipCom::UpdateTipView(const Payload& payload) {
    const int index = payload.Get<int>(1);
    title_->SetText(Localize(ConstStr::RewardBoxTipTitle.at(index)));
    desc_->SetText(Localize(ConstStr::RewardBoxDesc.at(index)));
    tip_->Show();
    // The bubble's size depends on the new text, so it is laid out before being measured.
    Layout::RebuildNow(bubble_->Owner());

    const Vec2 button = Owner().InverseTransformPoint(payload.Get<Vec3>(0));
    // How far the centre may move: an area 1000 wide and a bubble 400 wide give 300 - 12 = 288
    // either way.
    const Vec2 reach = (area_->Size() - bubble_->Size()) / 2.0f - kMargin;
    const Vec2 under = button - Vec2(0, bubble_->Height() / 2 + kGap);
    bubble_->Owner().SetLocalPosition(Vec3(glm::clamp(under, -reach, reach), 0));
}
