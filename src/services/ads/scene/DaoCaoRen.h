#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Payload.h"
#include "player/PropTypes.h"

/// The scarecrow. It turns up now and then with a bubble that offers a few minutes' income for an advert, and stays
/// until that has been earned.
class DaoCaoRen final : public Component {
public:
    /// Clear of the ids that the HUD hands out.
    int BubbleId = 0;
    /// Game seconds that it stays away.
    float CD = 100;
    /// The figure.
    Ref<SceneObject> Gobj;
    QUELLAN_FIELDS(BubbleId, CD, Gobj);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClick() override;
    void OnDestroy() override;

    void Announce();
    void OnClickBubble(const Payload& payload);
    void OnMachineLvChange();
    void Pay();

    /// Null while it is away.
    PropPtr reward_;
    float awayFor_ = 0;
};
