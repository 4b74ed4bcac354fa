#pragma once

#include <memory>

#include "save/ShopInfo.h"

/// TODO(unbuilt): the shop. Only what the player model uses is here, and nothing saves.
class ShopModel {
public:
    explicit ShopModel(std::shared_ptr<ShopInfo> info) : info_(std::move(info)) {}
    static std::shared_ptr<ShopModel> GetShop(std::shared_ptr<ShopInfo> info) {
        return std::make_shared<ShopModel>(std::move(info));
    }

    int GetCoupons() const { return info_->Coupons; }
    void SetCoupons(int coupons) {
        if (coupons >= 0) info_->Coupons = coupons;
    }
    bool HasNoad() const { return info_->hasNoAds; }
    void SetNoad(bool owned) { info_->hasNoAds = owned; }
    void SetOfflineManager(bool owned) { info_->hasOfflineManager = owned; }
    void SetOfflineBonus(float factor) { info_->OfflineBonus = factor; }
    void ResetAcvitiyGift() {}

private:
    std::shared_ptr<ShopInfo> info_;
};
