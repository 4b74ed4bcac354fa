/*
 * Finds the machine at which a line's unlocked run ends.
 */
#include "factory/scene/LineCom.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/MachineCom.h"

QUELLAN_COMPONENT(LineCom);

Ref<MachineCom> LineCom::GetNewestUnlockedMachine() const {
    if (machines.empty()) {
        Log::Error("Null!");
        return nullptr;
    }
    // For unlocked, unlocked, locked this stops at the second machine; without such a pair it
    // falls through to the last.
    const auto newest = std::ranges::adjacent_find(
        machines, [](const auto& machine, const auto& next) { return machine->IsUnlocked() && !next->IsUnlocked(); });
    return newest == machines.end() ? machines.back() : *newest;
}
