/*
 * Passes each case it receives to one open line: ChooseLine picks the line, a runner carries a
 * copy of the case along that line's conveyor, and the pile takes it at the end. The set of
 * conveyors depends on which lines are open and is chosen again at each unlock, so RefreshLvMeshs
 * must have run before the first case comes.
 */
#include "factory/scene/PileMachineCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/LineCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/SplineRunnerCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/RandomUtils.h"

QUELLAN_COMPONENT(PileMachineCom);

void PileMachineCom::RefreshLvMeshs() {
    const std::vector<size_t> open = OpenLines();
    const size_t level = open.empty() ? 0 : open.back();
    currentSplines_ = level == 0 ? lv1Splines_ : level == 1 ? lv2Splines_ : lv3Splines_;
    for (size_t i = 0; i < lvMeshs_.size(); ++i) lvMeshs_[i]->SetActive(i == level);
    receivePos = enterPosList_.at(level);
    // These cases run on the old conveyors. The list is emptied before the first is destroyed.
    for (const Ref<SceneObject>& box : std::exchange(tmpObjs_, {})) box->Destroy();
}

void PileMachineCom::Receive(int /*num*/, Vec3 /*start*/) {
    constexpr float kConveyorSpeed = 5;
    const std::optional<size_t> line = ChooseLine();
    if (!line) return;

    const Ref<SplineRunnerCom> runner = caseTemplate_->Instantiate(OwnerRef())->Find<SplineRunnerCom>("");
    // The pile is captured by value, because the chosen line is gone when the case arrives. The
    // box is destroyed last, after its position has been used.
    runner->onFinishCb = Closure(this, [this, pile = piles_.at(*line)](SceneObject& box) {
        pile->Receive(1, box.Position());
        std::erase(tmpObjs_, Ref<SceneObject>(&box));
        box.Destroy();
    });
    runner->SetSpline(currentSplines_.at(*line), kConveyorSpeed);
    tmpObjs_.push_back(runner->OwnerRef());
}

bool PileMachineCom::CanReceive() const {
    return std::ranges::any_of(OpenLines(),
                               [this](size_t line) { return piles_[line]->CanReceive() && !piles_[line]->IsFull(); });
}

void PileMachineCom::OnStart() {
    EvtDispatcher::AddListener(Events::OnMachineUnlocked, Bind(this, &PileMachineCom::RefreshLvMeshs));
}

MachineCom& PileMachineCom::FirstMachine(size_t line) const { return *lines_.at(line)->machines.at(0); }

std::vector<size_t> PileMachineCom::OpenLines() const {
    std::vector<size_t> open;
    for (size_t line = 0; line < lines_.size(); ++line) {
        // The model, because the station may hear of its own unlock after this machine does.
        const auto& model = FirstMachine(line).model;
        if (model && model->IsUnlocked()) open.push_back(line);
    }
    return open;
}

std::optional<size_t> PileMachineCom::ChooseLine() const {
    // An idle line counts as -1 and so beats a working line whose pile is empty, which counts as
    // 0.
    const auto load = [this](size_t line) { return FirstMachine(line).IsWorking() ? piles_[line]->CaseNum() : -1; };
    std::optional<size_t> best;
    // The random order settles ties, since only a smaller load replaces the best: with loads 3, 1
    // and 1, whichever of the last two comes up first wins.
    RandomUtils::RandomForeach(OpenLines(), [&](size_t line) {
        if (!best || load(line) < load(*best)) best = line;
        return false;
    });
    return best;
}
