#pragma once

#include <string>

/// The first value of an `OnGameRevenue` payload. After it come, for `AD`, a `platform::AdInfo` and the format's name;
/// for `IAP`, a `PurchaseContext`; for `Normal`, an `eReporterType`.
enum class eRevenueType { AD, IAP, Normal };

enum class eReporterType { InstallReferrer };

/// A completed store purchase.
struct PurchaseContext {
    double localPrice = 0;
    std::string isoCurrencyCode;
    std::string transactionId;
    std::string receipt;
};
