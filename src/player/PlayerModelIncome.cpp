#include <algorithm>
#include <map>

#include "data/Const.h"
#include "engine/core/Log.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/utils/NumberUtils.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

// Mutifloat truncates, so the order of the factors in this file is part of the balance.
using NumberUtils::Mutifloat;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kProduceWithoutLines = 10;

/// The machine that finishes each line's goods: the one of the highest type.
ModelList<MachineModel> LastOfEachLine(const ModelList<MachineModel>& machines) {
    ModelList<MachineModel> lasts;
    for (const auto& machine : machines) {
        const auto last = std::ranges::find(lasts, machine->GetPositionId(), &MachineModel::GetPositionId);
        if (last == lasts.end()) {
            lasts.push_back(machine);
        } else if (machine->GetMachineType() > (*last)->GetMachineType()) {
            *last = machine;
        }
    }
    return lasts;
}

/// What each line takes of the washed cases while its cutters could take more. The pile machine hands a case to a
/// line whose cutter stands idle, so a line's share goes with the time its cutter stands idle: a cutter at r cases a
/// second that takes x stands idle 1 - x / r of the time, and x = k (1 - x / r) gives x = k r / (r + k), for the k at
/// which the lines take all that is washed. While the washers fall far short the shares are nearly even, and while
/// they fall a little short each cutter gets nearly its pace, the quicker ones more, being idle sooner.
std::vector<float> LineShares(const std::vector<float>& paces, float washed) {
    double most = 0, all = 0;
    for (const float pace : paces) {
        most = std::max<double>(most, pace);
        all += pace;
    }
    if (washed >= all) return paces;
    const auto take = [&](double k) {
        double taken = 0;
        for (const float pace : paces) taken += k * pace / (pace + k);
        return taken;
    };
    // What the lines take grows with k, reaching the washed cases at most here.
    double low = 0, high = washed * most / (all - washed);
    for (int i = 0; i < 100 && high - low > 1e-9 * high; ++i) {
        const double k = (low + high) / 2;
        (take(k) < washed ? low : high) = k;
    }
    const double k = (low + high) / 2;
    std::vector<float> shares;
    for (const float pace : paces) shares.push_back(static_cast<float>(k * pace / (pace + k)));
    return shares;
}

/// The cases a second that each unlocked machine works in a factory whose washers are kept fed: a washer at its own
/// pace, and a line's machine only what the machine before it makes, of what its line takes of the washed cases.
std::vector<std::pair<std::shared_ptr<MachineModel>, float>> FedCasesPerSec(const ModelList<MachineModel>& unlocked) {
    std::vector<std::pair<std::shared_ptr<MachineModel>, float>> fed;
    float washed = 0;
    std::map<int, ModelList<MachineModel>> lines;
    for (const auto& machine : unlocked) {
        if (machine->GetMachineType() != eMachineType::Wash) {
            lines[machine->GetPositionId()].push_back(machine);
            continue;
        }
        washed += machine->GetCurrentLvCasePerSec();
        fed.emplace_back(machine, machine->GetCurrentLvCasePerSec());
    }

    std::vector<float> paces;
    for (auto& [position, line] : lines) {
        std::ranges::sort(line, {}, &MachineModel::GetMachineType);
        paces.push_back(line.front()->GetCurrentLvCasePerSec());
    }
    const std::vector<float> shares = LineShares(paces, washed);
    size_t index = 0;
    for (const auto& [position, line] : lines) {
        float cases = shares[index++];
        for (const auto& machine : line) {
            cases = std::min(cases, machine->GetCurrentLvCasePerSec());
            fed.emplace_back(machine, cases);
        }
    }
    return fed;
}

float CasesPerSec(const ModelList<MachineModel>& machines, eMachineType type) {
    float cases = 0;
    for (const auto& machine : machines) {
        if (machine->GetMachineType() == type) cases += machine->GetCurrentLvCasePerSec();
    }
    return cases;
}

}  // namespace

ModelList<MachineModel> PlayerModel::UnlockedMachines() const {
    return AllWhere(GetAllMachine(), &MachineModel::IsUnlocked);
}

BigInt PlayerModel::IncomePerCase(const MachineModel& machine) const {
    const auto manager = GetManagerByTypeAndLineId(machine.GetMachineType(), machine.GetPositionId());
    const float managerFactor = manager && manager->IsUnlocked() ? manager->GetCurrentAddPlus() : 1;
    auto& workshop = WorkshopManager::Inst();
    const float workshopFactor =
        workshop.GetAdditionByType(machine.GetMachineType()) + workshop.GetAdditionByType(AdditionType::Money);

    BigInt income = machine.GetCurrentLvIncome();
    for (const float factor : {managerFactor, GetIncomBuffPlus(), GetCurrentChapterPlus(), workshopFactor}) {
        income = Mutifloat(income, factor);
    }
    return income;
}

BigInt PlayerModel::IncomePerMin(const MachineModel& machine) const {
    return Mutifloat(IncomePerCase(machine), machine.GetCurrentLvCasePerSec() * kSecondsPerMinute);
}

BigInt PlayerModel::GetMachineIncomeIncludeManagerByMachineID(int id) const {
    const auto machine = GetMachineById(id);
    return machine ? IncomePerCase(*machine) : 0;
}

BigInt PlayerModel::GetMachineIncomePerminIncludeManagerByMachineId(int id) const {
    const auto machine = GetMachineById(id);
    return machine ? IncomePerMin(*machine) : 0;
}

float PlayerModel::GetMachineFedCasePerSec(int id) const {
    for (const auto& [machine, cases] : FedCasesPerSec(UnlockedMachines())) {
        if (machine->GetId() == id) return cases;
    }
    return 0;
}

BigInt PlayerModel::GetMachineFedIncomePerMin(int id) const {
    const auto machine = GetMachineById(id);
    return machine ? Mutifloat(IncomePerCase(*machine), GetMachineFedCasePerSec(id) * kSecondsPerMinute) : 0;
}

BigInt PlayerModel::GetSumIncome() const {
    return GetAllMachineIncomePerMin() + GetHarvesterIncomePerMin() + GetCenterMachineIncomePerMin();
}

BigInt PlayerModel::GetSumIncome(int chapterId) const {
    const auto chapter = GetChapterModelByIndex(chapterId);
    return chapter ? chapter->GetSumIncome() : 0;
}

BigInt PlayerModel::GetAllUnlockedMachineIncome() const {
    BigInt income;
    for (const auto& machine : UnlockedMachines()) income += IncomePerCase(*machine);
    return income;
}

// Each machine at the cases that reach it, rather than at its own pace: a packer quicker than the line before it
// makes no more than that line, and the figure is what the factory earns.
BigInt PlayerModel::GetAllMachineIncomePerMin() const {
    BigInt perSecond;
    for (const auto& [machine, cases] : FedCasesPerSec(UnlockedMachines())) {
        perSecond += Mutifloat(IncomePerCase(*machine), cases);
    }
    return perSecond * kSecondsPerMinute;
}

// Locked fields count too: the figure scales rewards, and a new player's would otherwise be nothing.
BigInt PlayerModel::GetHarvesterIncomePerMin() const {
    const auto chapter = GetCurrentNormalChapter();
    BigInt income;
    for (const auto& field : chapter->quellanFields) income += field->harvester->GetCurrentLvIncomePerMin();
    return Mutifloat(Mutifloat(income, GetIncomBuffPlus()), chapter->GetIncomePlus());
}

BigInt PlayerModel::GetCenterMachineIncomePerMin() const {
    return GetCurrentNormalChapter()->centerMachine->GetCurrentLvIncome(GetIncomBuffPlus() * kSecondsPerMinute);
}

BigInt PlayerModel::GetMachineSumIncome(eMachineType type) const {
    BigInt income;
    for (const auto& machine : UnlockedMachines()) {
        if (machine->GetMachineType() == type) income += IncomePerMin(*machine);
    }
    return income;
}

float PlayerModel::GetMachineSumCasePerSec(eMachineType type) const {
    return 1 / CasesPerSec(UnlockedMachines(), type);
}

float PlayerModel::GetMachineProductPerMin(eMachineType& type) const {
    const auto finishers = LastOfEachLine(UnlockedMachines());
    type = eMachineType::None;
    float best = 0;
    for (const auto& machine : finishers) {
        const float cases = CasesPerSec(finishers, machine->GetMachineType());
        if (machine->GetMachineType() == eMachineType::Wash || cases <= best) continue;
        best = cases;
        type = machine->GetMachineType();
    }
    return best * kSecondsPerMinute;
}

PropPtr PlayerModel::GetProduceHighest() const {
    eMachineType type{};
    const int cases = static_cast<int>(GetMachineProductPerMin(type));
    switch (type) {
        case eMachineType::Cut: return PropModel::New(Const::Cutted, cases);
        case eMachineType::Fry: return PropModel::New(Const::Fried, cases);
        case eMachineType::Pack: return PropModel::New(Const::Packed, cases);
        case eMachineType::None: break;
        default: Log::Error(fmt::format("Wrong type_{}", EnumName(type)));
    }
    return PropModel::New(Const::Cutted, kProduceWithoutLines);
}
