#pragma once

#include "factory/scene/BaseObjectCom.h"
#include "framework/ui/Subscriptions.h"

class ConstructionForkliftCom;
class ConstructionManagerCom;
class ManagerModel;
class VillagePlatform;

/// The construction yard in a factory's scene. It shows how far the yard is built and opens its panel on a tap.
class ConstructionCom final : public BaseObjectCom {
public:
    void Init();
    void OnClick() override;
    /// Empty when the yard has no figure of that name.
    Ref<ConstructionManagerCom> GetManagerComByName(std::string_view name) const;

    /// One for each build index.
    std::vector<Ref<SceneObject>> ShowStage;
    /// The marker over a stage that is not begun: its first child invites, its second is the padlock.
    Ref<SceneObject> Qipao;
    /// The builders of a running stage.
    Ref<SceneObject> UnlockBuild;
    Ref<::VillagePlatform> VillagePlatform;
    Ref<ConstructionForkliftCom> ForkliftCom;
    /// Each is named after its manager.
    std::vector<Ref<ConstructionManagerCom>> constructionMangers;

    QUELLAN_FIELDS(ShowStage, Qipao, UnlockBuild, VillagePlatform, ForkliftCom, constructionMangers);

private:
    void OnDestroy() override { subscriptions_.Release(); }

    void UpdateView();
    void OnUnlockManager(const Payload& payload);
    void ShowManager(const ManagerModel& manager) const;

    Subscriptions subscriptions_;
};
