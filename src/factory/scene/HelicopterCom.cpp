/*
 * Flies a helicopter in to wait by the warehouse, then either sends it back or lets it buy about
 * half of the stock. Each flight is a routine started by Begin, built from small awaited moves. A
 * purchase goes through the warehouse, the lines, the wash piles and the centre piles, and each of
 * these stages resets and then fills the shared counters singleMoney_ and liftedInStage_. The
 * price of a case is set while the panel is filled, so that has to come before buying.
 */
#include "factory/scene/HelicopterCom.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "framework/ui/IUIManager.h"
#include "framework/utils/Extend.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "player/SaveStatic.h"
#include "services/ads/panels/HelicopterPanel.h"

QUELLAN_COMPONENT(HelicopterCom);

namespace {

/// What it pays for a case, as a share of the chapter's income for a minute.
constexpr float kPricePerCase = 0.156f;
constexpr float kPauseAfterCase = 0.05f;
constexpr float kArrivingHeading = 180;
/// It waits this far short of the warehouse, and leaves this far beyond the end of the site.
constexpr Vec3 kWaitOffset{0, 0, 10};
constexpr Vec3 kLeaveOffset{0, 0, -200};
constexpr float kBobHeight = 3;
constexpr float kBobSeconds = 2;
constexpr int kGroupCasesPerEffect = 3;

// Filters a copy, so the player's own list keeps its raw and washed goods.
PropList FinishedGoods() {
    PropList goods = DataStatic::player->GetWareHouseProps();
    std::erase_if(goods, [](const PropPtr& prop) { return prop->GetPropId() <= Goods::Washed; });
    return goods;
}

std::vector<Ref<BasePileCom>> PilesUnder(const SceneObject& root) {
    return root.GetComponentsInChildren<BasePileCom>();
}

}  // namespace

void HelicopterCom::OnClick() { EvtDispatcher::Trigger(Events::OnHelicopterBtnCB); }

void HelicopterCom::OnStart() {
    helicopter_ = Find("Helicopter");
    audio_ = Find<AudioSource>("Helicopter");
    startPos_ = helicopter_->Position();
    FindStations();
    washPiles_ = PilesUnder(*wash_inPileRoot_);
    centerPiles_ = PilesUnder(*center_inPileRoot_);

    using EvtDispatcher::AddListener;
    AddListener(Events::OnShowHelicopter, Bind(this, &HelicopterCom::OnShowHelicopter));
    AddListener(Events::OnHelicopterMove, Bind(this, &HelicopterCom::OnHelicopterMove));
    AddListener(Events::OnBackHelicopter, Bind(this, &HelicopterCom::OnBackHelicopter));
    AddListener(Events::OnInitHelicopterPanelData, Bind(this, &HelicopterCom::OnInitHelicopterPanelData));
    EvtDispatcher::Trigger(Events::OnShowHelicopterBtn_Delay, {false});
}

// Wash stations are left out, as their piles come from wash_inPileRoot_. Other stations give their
// out pile, and a Cut station its in pile too.
void HelicopterCom::FindStations() {
    for (const Ref<MachineCom>& station : Scene::FindAll<MachineCom>()) {
        if (station->machineType == eMachineType::Wash) continue;
        linePiles_.push_back(station->outPile);
        if (station->machineType == eMachineType::Cut) linePiles_.push_back(station->inPile);
        if (station->Owner().Parent()->Name() == "ProductLine2") centerMachines_.push_back(station);
    }
    // Highest machine type first, the order in which BuyLines looks for a built station.
    std::ranges::sort(centerMachines_, std::greater(),
                      [](const Ref<MachineCom>& station) { return station->machineType; });
}

// Sets currentIncome_, which Lift pays for each case. Halves are rounded down per good and per
// pile: piles of 5 and 3 count 2 + 1 = 3 cases.
void HelicopterCom::OnInitHelicopterPanelData() {
    const auto panel = Mgr::uiMgr->Get<HelicopterPanel>();
    if (!panel) return;
    currentIncome_ = NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), kPricePerCase);
    int pairs = 0;
    for (const PropPtr& good : FinishedGoods()) pairs += good->GetPropNumToInt() / 2;
    for (const Piles* piles : {&linePiles_, &washPiles_, &centerPiles_}) {
        for (const Ref<BasePileCom>& pile : *piles) pairs += pile->CaseNum() / 2;
    }
    panel->SetRewardMoney(currentIncome_ * pairs);
}

void HelicopterCom::Begin(Routine flight) {
    // A purchase can't be interrupted, as StopAllRoutines would cut it off and leave isBuying_
    // set.
    if (isBuying_) return;
    StopAllRoutines();
    // The hovering tween that FlyIn leaves behind has no end of its own, and would pull against
    // the new flight.
    Tween::KillAll(helicopter_);
    StartRoutine(std::move(flight));
}

Routine HelicopterCom::FlyIn() {
    if (SaveStatic::GetSettinginfoSound()) audio_->Play();
    helicopter_->SetPosition(startPos_);
    helicopter_->SetEulerAngles(kUp * kArrivingHeading);
    co_await FlyTo(Aloft(*Find("WareHousePos")) + kWaitOffset);
    co_await Pitch();
    EvtDispatcher::Trigger(Events::OnShowHelicopterBtn_Delay, {true});
    Tween::MoveY(helicopter_, posY_high_ + kBobHeight, kBobSeconds).SetEase(Ease::InOutSine).Yoyo().RealTime();
}

Routine HelicopterCom::FlyBack() {
    // The turn must be over before Pitch starts, because Pitch keeps the heading that it finds.
    co_await Face(startPos_);
    Routine::Start(Pitch());
    co_await FlyTo(startPos_);
    audio_->Stop();
    EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {false});
}

Routine HelicopterCom::BuyOut() {
    isBuying_ = true;
    co_await BuyWarehouse();
    co_await BuyLines();
    co_await BuyGroup(washPiles_);
    co_await BuyGroup(centerPiles_);
    // Cleared before leaving, so a new flight may replace the departure but not the purchase.
    isBuying_ = false;
    co_await Leave();
}

Routine HelicopterCom::BuyWarehouse() {
    BeginStage();
    co_await FlyTo(Aloft(*Find("WareHousePos")));
    const PropList goods = FinishedGoods();
    int toLift = 0;
    for (const PropPtr& good : goods) toLift += good->GetPropNumToInt();
    if (toLift > 0) co_await HelicopterMoveY(posY_low_);
    // Half of the whole stock, rounded down: 7 cases give 3.
    toLift /= 2;

    for (const Ref<WareHousePileCom>& pile : giveWareHousePiles_) {
        for (const int kind : Goods::Finished) {
            // toLift is shared by all piles and kinds, so the loops run out once half is taken.
            for (; toLift > 0 && pile->CanTake(kind, 1); --toLift) {
                Lift(pile->LiftCase(kind), true);
                pile->onPileNumChangeCb();
                co_await Seconds(boxFlyTime_ + kPauseAfterCase);
            }
        }
    }
    if (!goods.empty()) ShowStageTotal();
}

Routine HelicopterCom::BuyLines() {
    // Hovers over the first built centre station, or the last in the list if none is built. The
    // list must not be empty, or at() throws.
    const auto built = std::ranges::find_if(centerMachines_, [](const auto& station) { return station->IsUnlocked(); });
    const Ref<MachineCom> target =
        built == centerMachines_.end() ? centerMachines_.at(centerMachines_.size() - 1) : *built;
    co_await HoverOver(Aloft(target->Owner()));

    BeginStage();
    // The piles are emptied side by side, each by its own routine, and the stage ends when the
    // last has finished.
    std::vector<RoutineHandle> lifts;
    for (const Ref<BasePileCom>& pile : linePiles_)
        lifts.push_back(StartRoutine(LiftFrom(pile, pile->CaseNum() / 2, 1)));
    while (std::ranges::any_of(lifts, &RoutineHandle::IsRunning)) co_await NextFrame();
    ShowStageTotal();
}

// Takes half of the group's total, not half of each pile. Piles of 2, 6 and 2 hold 10, so 5 go: 2
// from the first, 3 from the second and none from the third. It hovers over the second pile, so a
// group with stock needs at least two.
Routine HelicopterCom::BuyGroup(Piles piles) {
    BeginStage();
    int held = 0;
    for (const Ref<BasePileCom>& pile : piles) held += pile->CaseNum();
    if (held > 0) co_await HoverOver(Aloft(piles.at(1)->Owner()));
    for (const Ref<BasePileCom>& pile : piles) co_await LiftFrom(pile, held / 2 - liftedInStage_, kGroupCasesPerEffect);
    ShowStageTotal();
}

Routine HelicopterCom::Leave() {
    constexpr float kHurry = 0.5f;
    audio_->Stop();
    const Vec3 target = Aloft(*Find("EndPos")) + kLeaveOffset;
    co_await Face(target);
    Routine::Start(Pitch());
    co_await FlyTo(target, kHurry);
    EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {false});
}

// The count is fixed at the start, but CaseNum is read again after each wait, since the pile may
// change meanwhile. With 3 cases per effect, the first, fourth and seventh of a stage show one.
Routine HelicopterCom::LiftFrom(Ref<BasePileCom> pile, int count, int casesPerEffect) {
    for (; count > 0 && pile->CaseNum() > 0; --count) {
        const Ref<SceneObject>& top = pile->cases[pile->CaseNum() - 1];
        // A clone flies off, because Lift destroys its box while the pile keeps its own cases.
        Lift(top->Clone(top->Parent()), liftedInStage_ % casesPerEffect == 0);
        pile->SetCurrentNum(pile->CaseNum() - 1);
        co_await Seconds(boxFlyTime_ + kPauseAfterCase);
    }
}

// Counts the case at once but pays only when it is aboard. The flight's target is read once, so
// the helicopter should hold still until the box arrives.
void HelicopterCom::Lift(const Ref<SceneObject>& box, bool showEffect) {
    ++liftedInStage_;
    singleMoney_ += currentIncome_;
    Tween::KillAll(box);
    const Action onAboard = Closure(this, [this, box, showEffect] {
        box->Destroy();
        // Opened inside the callback, since the payment happens there, after Lift has returned.
        const Ledger::SourceScope source(Ledger::Source::Helicopter);
        BoundChapter::Pay(currentIncome_);
        if (showEffect) EvtDispatcher::Trigger(Events::OnMoneyEff, {helicopter_->Position() + effectOffset_});
    });
    Tween::Move(box, helicopter_->Position(), boxFlyTime_).SetEase(Ease::Linear).RealTime().OnComplete(onAboard);
}

void HelicopterCom::BeginStage() {
    singleMoney_ = 0;
    liftedInStage_ = 0;
}

void HelicopterCom::ShowStageTotal() {
    EvtDispatcher::Trigger(Events::OnMoneyEff,
                           {helicopter_->Position() + effectOffset_, StringUtils::GetNumStr(singleMoney_), true});
}

// Climbs before crossing the site and sinks only on arrival. The target should be at flying
// height, as FlyTo also moves to its y.
Routine HelicopterCom::HoverOver(Vec3 target) {
    co_await HelicopterMoveY(posY_high_);
    co_await Face(target);
    co_await FlyTo(target);
    co_await Pitch();
    co_await HelicopterMoveY(posY_low_);
}

Routine HelicopterCom::FlyTo(Vec3 target, float timeShare) {
    // flySpeed_ is seconds per unit of distance, so a larger value is slower: 200 units at 0.1
    // take 20 seconds, or 10 with a timeShare of 0.5.
    const float seconds = glm::distance(helicopter_->Position(), target) * flySpeed_ * timeShare;
    co_await Tween::Move(helicopter_, target, seconds).SetEase(Ease::InOutSine).RealTime();
}

Routine HelicopterCom::Face(Vec3 target) {
    // The height difference is dropped, so it turns level, without tilting towards the target.
    co_await Tween::Rotate(helicopter_, LookRotation(WithY(target - helicopter_->Position(), 0)), shotMoveTime_)
        .RealTime();
}

Routine HelicopterCom::Pitch() {
    const Quat pitched = FromEuler(Vec3(RotationX, helicopter_->EulerAngles().y, 0));
    co_await Tween::Rotate(helicopter_, pitched, shotMoveTime_).SetEase(Ease::Linear).RealTime();
}

Routine HelicopterCom::HelicopterMoveY(float y) {
    // Without NeedDown this ends at once and the helicopter keeps its height.
    if (NeedDown) co_await Tween::MoveY(helicopter_, y, shotMoveTime_).SetEase(Ease::InOutSine).RealTime();
}

Vec3 HelicopterCom::Aloft(const SceneObject& place) const { return WithY(place.Position(), posY_high_); }
