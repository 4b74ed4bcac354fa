/*
 * Plays one customer's visit as a single routine: from the car to the entrance, past the shelves,
 * to a worker's counter and back. WalkTo covers each leg and finishes only after the customer has
 * arrived and paused, so the steps in Shop run strictly in order. The visit ends with an event
 * that sends the car away.
 */
#include "features/supermarket/scene/CustomerShoppingCom.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/NavAgent.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/BoundChapter.h"
#include "features/supermarket/scene/ShopFittings.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/RandomUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(CustomerShoppingCom);

namespace {

constexpr int kShelvesVisited = 2;
constexpr float kWaitSeconds = 0.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kArrivalDistance = 0.01f;
constexpr float kShareOfIncome = 0.1f;
constexpr Vec3 kEffectOffset{0, 1, 0};

}  // namespace

void CustomerShoppingCom::Init(Vec3 enterPos, int splineIndex, std::vector<Ref<GoodsShelvesCom>> shelves,
                               const std::vector<Ref<ShopWorkerCom>>& workers) {
    StartRoutine(Shop(enterPos, splineIndex, std::move(shelves), RandomUtils::GetRand(workers)));
}

// The parameters are held by value because the routine runs on after Init returns, and because it
// strikes shelves off its own copy.
Routine CustomerShoppingCom::Shop(Vec3 enterPos, int splineIndex, std::vector<Ref<GoodsShelvesCom>> shelves,
                                  Ref<ShopWorkerCom> worker) {
    // Read before the first step, while the customer still stands where they got out.
    const Vec3 carDoor = Owner().Position();
    co_await WalkTo(enterPos);
    for (int visited = 0; visited < kShelvesVisited && !shelves.empty(); ++visited) {
        const Ref<GoodsShelvesCom> shelf = RandomUtils::GetRand(shelves);
        // Keeps a customer from visiting the same shelf twice; with a single shelf the loop ends
        // after one visit.
        std::erase(shelves, shelf);
        co_await WalkTo(shelf->GetPos(), -kForward);
    }

    const Vec3 counter = worker->GetCheckoutPos();
    co_await WalkTo(counter, worker->Owner().Position() - counter);
    worker->Play(ShopWorkerCom::OPERATE_ANIM);
    co_await Seconds(kWaitSeconds);
    Pay();
    worker->Idle();

    co_await WalkTo(carDoor);
    // Sent before Destroy, while the customer still has the car as its parent.
    EvtDispatcher::Trigger(Events::OnCustomerCarMoveBack, {Owner().Parent(), splineIndex});
    Owner().Destroy();
}

Routine CustomerShoppingCom::WalkTo(Vec3 place, Vec3 facing) {
    const Ref<NavAgent> agent = GetComponent<NavAgent>();
    const Ref<Animator> animator = GetComponent<Animator>();
    agent->SetDestination(place);
    animator->SetBool("Walk", true);
    while (agent->RemainingDistance() > kArrivalDistance) co_await NextFrame();

    animator->SetBool("Walk", false);
    // A zero vector asks for no turn. Otherwise atan2 gives the angle about the vertical axis:
    // facing (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    if (facing != Vec3(0)) {
        Tween::Rotate(OwnerRef(), FromEuler({0, glm::degrees(std::atan2(facing.x, facing.z)), 0}), kTurnSeconds);
    }
    // The half second also covers the quarter-second turn, so the next step begins with the
    // customer already facing the right way.
    co_await Seconds(kWaitSeconds);
}

void CustomerShoppingCom::Pay() const {
    // Outside the current chapter the visit plays on but earns nothing.
    if (!BoundChapter::IsCurrent()) return;
    // A tenth of the income from the unlocked machines: 2000 would pay 200.
    const BigInt amount = NumberUtils::Mutifloat(DataStatic::player->GetAllUnlockedMachineIncome(), kShareOfIncome);
    EvtDispatcher::Trigger(Events::OnMoneyEff, {Owner().Position() + kEffectOffset, StringUtils::GetNumStr(amount)});
    const Ledger::SourceScope source(Ledger::Source::Supermarket);
    DataStatic::player->AddMoney(amount, false);
}
