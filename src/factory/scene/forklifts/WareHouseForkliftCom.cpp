/*
 * Runs the warehouse forklift as two states that hand over to each other through GoToTake and
 * GoToGive. The take state picks a line, rides to its aisle and loads at the newest machine; the
 * give state leaves the aisle and brings the load to a warehouse pile. What one trip must tell the
 * next, such as aisleMouth, lastLine and currentCaseType, lies on the forklift and not in a state.
 */
#include "factory/scene/forklifts/WareHouseForkliftCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/LineCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/WareHousePileCom.h"
#include "factory/scene/forklifts/ForkliftStates.h"

QUELLAN_COMPONENT(WareHouseForkliftCom);

namespace {

// A machine type without a case of its own counts as making washed goods.
int GetPropTypeByMachineType(eMachineType type) {
    switch (type) {
        case eMachineType::Cut: return Goods::Cut;
        case eMachineType::Fry: return Goods::Fried;
        case eMachineType::Pack: return Goods::Packed;
        default: return Goods::Washed;
    }
}

class WareHouseForkliftTakeState final : public ForkliftState {
public:
    explicit WareHouseForkliftTakeState(WareHouseForkliftCom& forklift)
        : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        const std::optional<size_t> line = FullestLine();
        if (!line || !forklift_.WarehouseHasRoom()) return ParkAndRetry();
        // Noted only when a trip starts, so a retry from the parking place does not use up a
        // line's turn.
        forklift_.lastLine = *line;
        line_ = forklift_.takeLines[*line];
        Ride(RouteAt(forklift_.takeSplines, *line), Bind(this, &WareHouseForkliftTakeState::EnterAisle));
    }

private:
    /// Of lines that have as many waiting, the one after the line it went to last: their piles are often all full, and
    /// the first line would otherwise be the only one whose goods ever reach the warehouse.
    std::optional<size_t> FullestLine() const {
        const size_t lines = forklift_.takeLines.size();
        const size_t first = forklift_.lastLine ? (*forklift_.lastLine + 1) % lines : 0;
        std::optional<size_t> best;
        int most = 0;
        for (size_t step = 0; step < lines; ++step) {
            const size_t i = (first + step) % lines;
            const int waiting = forklift_.takeLines[i]->GetNewestUnlockedMachine()->outPile->CaseNum();
            // Since `most` starts at 0, empty lines are passed over, and a tie stays with the line
            // met first in the turn.
            if (waiting <= most) continue;
            best = i;
            most = waiting;
        }
        return best;
    }

    void EnterAisle() {
        // The route has just ended here, so this position is the mouth to which the give state
        // drives back.
        forklift_.aisleMouth = forklift_.Owner().Position();
        GoToNewestMachine();
    }

    // Also entered again from AwaitCases, to move on to a machine unlocked during the wait.
    void GoToNewestMachine() {
        targetMachine_ = line_->GetNewestUnlockedMachine();
        DriveTo(Pile().providePos->Position(), Bind(this, &WareHouseForkliftTakeState::AwaitCases));
    }

    void AwaitCases() {
        // Once the next machine is built, its worker keeps this pile empty, and the forklift could wait for ever.
        const auto isOvertaken = [this] { return line_->GetNewestUnlockedMachine() != targetMachine_; };
        WaitUntil([this, isOvertaken] { return Pile().CanTake(1) || isOvertaken(); },
                  Closure(this, [this, isOvertaken] {
                      // The wait ends for either reason, so the cause is tested again; a newer
                      // machine wins even when cases lie here.
                      if (isOvertaken()) return GoToNewestMachine();
                      Approach(targetMachine_->outPile, Bind(this, &WareHouseForkliftTakeState::StartTakeCases));
                  }));
    }

    void StartTakeCases() {
        // With 12 cases waiting, room for 5 and a capacity of 8, it takes 5.
        const int targetNum = std::min(Pile().CaseNum(), forklift_.GetMaxTransportNum());
        const Action load = Closure(this, [this, targetNum] {
            // The pile is tested again when the load step runs, as it may have changed since the
            // count was taken.
            if (targetNum <= 0 || !Pile().CanTake(1)) return;
            forklift_.currentCaseType = GetPropTypeByMachineType(targetMachine_->machineType);
            Pile().TakeAway(targetNum, Bind(&forklift_, &ForkliftCom::LoadCase));
        });
        Take(load, Bind(&forklift_, &WareHouseForkliftCom::GoToGive));
    }

    BasePileCom& Pile() const { return *targetMachine_->outPile; }

    WareHouseForkliftCom& forklift_;
    Ref<LineCom> line_;
    Ref<MachineCom> targetMachine_;
};

class WareHouseForkliftGiveState final : public ForkliftState {
public:
    explicit WareHouseForkliftGiveState(WareHouseForkliftCom& forklift)
        : ForkliftState(forklift), forklift_(forklift) {}

    void Enter() override {
        // The exchange clears the mouth, so the second Enter, after the drive, goes on to the
        // route instead of driving to the mouth for ever.
        if (const auto mouth = std::exchange(forklift_.aisleMouth, std::nullopt))
            return DriveTo(*mouth, Bind(this, &BaseState::Enter));
        const size_t index = forklift_.GetMaxCasePileIndex();
        targetPile_ = forklift_.wareHousePiles.at(index);
        Ride(forklift_.giveSplines.at(index), Bind(this, &WareHouseForkliftGiveState::AwaitRoom));
    }

private:
    void AwaitRoom() {
        WaitUntil([this] { return forklift_.WarehouseHasRoom(); }, Closure(this, [this] {
                      // Room anywhere ends the wait, so the pile in front may still be full; the
                      // state then starts over and chooses again.
                      if (!targetPile_->CanReceive()) return forklift_.GoToGive();
                      Give(Bind(this, &WareHouseForkliftGiveState::HandOver),
                           Bind(&forklift_, &WareHouseForkliftCom::GoToTake));
                  }));
    }

    void HandOver() {
        // Read once before both calls, so that the pile and the forks work with the same number.
        const int num = forklift_.GetCurrentCaseNum();
        targetPile_->WareHouseReceive(num, forklift_.currentCaseType, forklift_.ForksPosition());
        forklift_.Give(num);
    }

    WareHouseForkliftCom& forklift_;
    Ref<WareHousePileCom> targetPile_;
};

}  // namespace

void WareHouseForkliftCom::GoToTake() { ChangeState<WareHouseForkliftTakeState>(*this); }

void WareHouseForkliftCom::GoToGive() { ChangeState<WareHouseForkliftGiveState>(*this); }

size_t WareHouseForkliftCom::GetMaxCasePileIndex() const {
    // False sorts before true, so a pile with room comes first whatever it holds: of 6 with room,
    // 4 full and 2 with room, the last wins. There must be at least one pile, for callers use the
    // index with `at`.
    const auto fullness = [](const Ref<WareHousePileCom>& pile) {
        return std::pair(!pile->CanReceive(), pile->GetCaseNum());
    };
    return std::ranges::min_element(wareHousePiles, {}, fullness) - wareHousePiles.begin();
}

// Measured against the pile that is best now; the give state chooses anew when it sets out.
int WareHouseForkliftCom::GetMaxTransportNum() const {
    return std::min(wareHousePiles.at(GetMaxCasePileIndex())->Room(), GetCapacity());
}

bool WareHouseForkliftCom::WarehouseHasRoom() const {
    return std::ranges::any_of(wareHousePiles, [](const auto& pile) { return pile->CanReceive(); });
}

void WareHouseForkliftCom::OnUpdate() {
    GoodsForkliftCom::OnUpdate();
    // The queue at a full warehouse lasts, and forcing a way on would only park them all in one spot.
    canForceGoIgnoreFrontCar = WarehouseHasRoom();
}
