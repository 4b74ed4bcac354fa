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

BigInt PlayerModel::GetAllMachineIncomePerMin() const {
    BigInt perSecond;
    for (const auto& machine : UnlockedMachines()) {
        perSecond += Mutifloat(IncomePerCase(*machine), machine->GetCurrentLvCasePerSec());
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
