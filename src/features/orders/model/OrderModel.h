#pragma once

#include "factory/model/ModelList.h"

struct OrderInfo;

/// TODO(unbuilt): one warehouse order. Only what the chapter model uses is here.
class OrderModel {
public:
    explicit OrderModel(std::shared_ptr<OrderInfo> info) : orderInfo_(std::move(info)) {}
    static ModelList<OrderModel> Info2Model(const ModelList<OrderInfo>& infos) {
        return WrapRecords<OrderModel>(infos);
    }

    const std::shared_ptr<OrderInfo>& GetOrderInfo() const { return orderInfo_; }

private:
    std::shared_ptr<OrderInfo> orderInfo_;
};
