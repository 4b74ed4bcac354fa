#pragma once

#include "factory/scene/QuellanWorkerCom.h"

/// A row of shelves that runs along x, as far as its children do. Customers stand on its +z side.
class GoodsShelvesCom final : public Component {
public:
    /// A random place to stand in front of it.
    Vec3 GetPos() const;
};

/// The cashier behind a counter, facing +x.
class ShopWorkerCom final : public QuellanWorkerCom {
public:
    /// A random place to stand across the counter.
    Vec3 GetCheckoutPos() const;
};
