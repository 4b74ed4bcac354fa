#pragma once

/// TODO(unbuilt): the slot machine.
class SlotMachinePanel {
public:
    /// The gems have changed: runs `UpdateView(false)` on the panel when it is open.
    static void RefreshButtonsIfOpen() {}
};
