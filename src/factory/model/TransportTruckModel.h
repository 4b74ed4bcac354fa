#pragma once

#include <memory>

struct TransportTruckInfo;

/// One place in a chapter's fleet of trucks.
class TransportTruckModel : public std::enable_shared_from_this<TransportTruckModel> {
public:
    explicit TransportTruckModel(std::shared_ptr<TransportTruckInfo> info) : info_(std::move(info)) {}

    /// Models are rebuilt under a live scene, so two of them are the same truck when their records are.
    const std::shared_ptr<TransportTruckInfo>& GetInfo() const { return info_; }

    int GetId() const;
    bool IsUnlocked() const;
    /// A change raises OnTransportTruckUnlocked with a `std::shared_ptr<TransportTruckModel>`.
    void SetUnlocked(bool unlocked);

private:
    std::shared_ptr<TransportTruckInfo> info_;
};
