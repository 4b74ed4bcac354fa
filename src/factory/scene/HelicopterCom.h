#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"

class AudioSource;
class BasePileCom;
class MachineCom;
class WareHousePileCom;

/// The visitor that buys half of the stock. The HUD calls it, offers it and sends it away through events. Its flights
/// take real time; the pauses between the cases that it lifts take game time.
class HelicopterCom final : public Component {
public:
    void OnClick() override;

    QUELLAN_FIELDS(giveWareHousePiles_, center_inPileRoot_, wash_inPileRoot_, RotationX, NeedDown, effectOffset_,
                   flySpeed_, shotMoveTime_, posY_low_, posY_high_, boxFlyTime_);

    /// The pitch of flying and hovering, in degrees.
    float RotationX = -15;
    /// Whether it comes down over the piles.
    bool NeedDown = true;

private:
    using Piles = std::vector<Ref<BasePileCom>>;

    void OnStart() override;
    void FindStations();

    void OnShowHelicopter() { Begin(FlyIn()); }
    void OnHelicopterMove() { Begin(BuyOut()); }
    void OnBackHelicopter() { Begin(FlyBack()); }
    void OnInitHelicopterPanelData();
    /// Breaks off whatever it is doing, except a buy-out: the player has earned all of that, however late in the stay.
    void Begin(Routine flight);

    Routine FlyIn();
    Routine FlyBack();
    Routine BuyOut();
    Routine BuyWarehouse();
    Routine BuyLines();
    Routine BuyGroup(Piles piles);
    Routine Leave();

    Routine LiftFrom(Ref<BasePileCom> pile, int count, int casesPerEffect);
    void Lift(const Ref<SceneObject>& box, bool showEffect);
    void BeginStage();
    void ShowStageTotal();

    Routine HoverOver(Vec3 target);
    Routine FlyTo(Vec3 target, float timeShare = 1);
    Routine Face(Vec3 target);
    Routine Pitch();
    Routine HelicopterMoveY(float y);
    Vec3 Aloft(const SceneObject& place) const;

    std::vector<Ref<WareHousePileCom>> giveWareHousePiles_;
    /// The children of these are piles.
    Ref<SceneObject> center_inPileRoot_, wash_inPileRoot_;
    Vec3 effectOffset_{0, 4, 0};
    /// Seconds of flight for each unit of distance.
    float flySpeed_ = 0.08f;
    /// Seconds of each turn, pitch and change of height.
    float shotMoveTime_ = 0.7f;
    float posY_low_ = 7;
    float posY_high_ = 14;
    float boxFlyTime_ = 0.07f;

    Ref<SceneObject> helicopter_;
    Ref<AudioSource> audio_;
    Vec3 startPos_{0};
    /// The stations of the middle line, packer first.
    std::vector<Ref<MachineCom>> centerMachines_;
    Piles linePiles_, washPiles_, centerPiles_;

    /// The price of a case, fixed when the offer was opened.
    BigInt currentIncome_;
    /// Paid in the present stage.
    BigInt singleMoney_;
    int liftedInStage_ = 0;
    bool isBuying_ = false;
};
