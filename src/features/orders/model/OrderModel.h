#pragma once

#include <string>

#include "factory/model/ModelList.h"
#include "player/PropTypes.h"

struct OrderInfo;

/// Ordinary and Senior orders are the manual ones. Saves hold these numbers.
QUELLAN_ENUM(OrderType, Nomarl = -1, Ordinary, Senior, Auto, Village);
/// Offered, being delivered, and waiting for its claim.
QUELLAN_ENUM(OrderStage, Unclaimed, Claimed, Finish, Cancel);

/// One warehouse order: an amount of one good, for a list of rewards. Several models may wrap one record, so orders are
/// compared by id.
class OrderModel {
public:
    /// The value of an order that has not been accepted.
    static constexpr int kOffered = -1;
    /// Ordinary and automatic orders have the first ids, senior ones as many again.
    static constexpr int kIdsPerKind = 10;

    explicit OrderModel(OrderType orderType);
    explicit OrderModel(std::shared_ptr<OrderInfo> info);
    static ModelList<OrderModel> Info2Model(const ModelList<OrderInfo>& infos) {
        return WrapRecords<OrderModel>(infos);
    }

    const std::shared_ptr<OrderInfo>& GetInfo() const { return orderInfo_; }

    int GetOrderId() const;
    void SetOrderId(int id);
    /// How many cases have been delivered.
    int GetValue() const;
    void SetValue(int value);
    /// Seconds until it can be accepted.
    int GetCD() const;
    void SetCD(int seconds);

    OrderType GetOrderType() const;
    void SetOrderType(OrderType orderType);
    bool IsManual() const { return !IsAuto() && !IsVillage(); }
    bool IsAuto() const { return GetOrderType() == OrderType::Auto; }
    bool IsVillage() const { return GetOrderType() == OrderType::Village; }
    OrderStage GetStage() const;

    const PropPtr& GetTarProp() const { return targetPropModel_; }
    void SetTarProp(PropPtr tarProp);
    int GetTarNum() const;

    const PropList& GetRVProps() const { return rvProps_; }
    void SetRVProps(const PropList& rvProps);
    /// Null past the last reward.
    PropPtr GetRVProp(int index) const;
    bool PaysChest() const;
    bool PaysMaterial() const;

    /// The customer's portrait.
    std::string GetHeadIconUrl() const;

private:
    std::shared_ptr<OrderInfo> orderInfo_;
    PropList rvProps_;
    PropPtr targetPropModel_;
};

/// The wait before an automatic order starts by itself. It is never saved.
struct AutoOrderExt {
    int ManagerId = 0;
    float NowTime = 0;
    float MaxTime = 0;
};
