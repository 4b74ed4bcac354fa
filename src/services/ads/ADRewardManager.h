#pragma once

/// TODO(unbuilt): the chooser of advert offers.
class ADRewardManager {
public:
    /// Opens the first offer that is available; false when there is none.
    static bool GetADCanWatch() { return false; }
};
