#pragma once

#include "engine/scene/Component.h"

class MachineCom;

/// One production line.
class LineCom final : public Component {
public:
    /// The last of the run of built machines, whose goods the line delivers; the last of all when none is built.
    Ref<MachineCom> GetNewestUnlockedMachine() const;

    /// Cutter, fryer, packer.
    std::vector<Ref<MachineCom>> machines;

    QUELLAN_FIELDS(machines);
};
