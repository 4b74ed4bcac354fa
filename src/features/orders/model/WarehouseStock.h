#pragma once

#include "player/PropTypes.h"

/// The current chapter's warehouse at one moment, as a buyer sizes it up.
class WarehouseStock {
public:
    WarehouseStock();

    int Total() const;
    /// A copy of the largest entry; the first of equals.
    PropPtr Largest() const;
    /// The good that the lines make most of: a third of its stock and `minutes` of its output.
    PropPtr Demand(float minutes) const;

private:
    PropList goods_;
};
