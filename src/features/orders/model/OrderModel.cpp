/*
 * Wraps one OrderInfo record: plain values are read from it and written to it directly, while the
 * target and the rewards are also kept as models beside it. The setters for those two update
 * record and models together, so they have to be used for any replacement. The stage is not stored
 * but follows from the value and the target.
 */
#include "features/orders/model/OrderModel.h"

#include "data/Const.h"
#include "engine/core/Format.h"
#include "player/PropModel.h"
#include "save/ChapterInfo.h"

namespace {

/// Old saves did not store the type.
OrderType InferredType(const OrderInfo& info) {
    // The flag is asked first, because automatic orders share the ordinary ids. Without it, id 7
    // is Ordinary and id 14 Senior.
    if (info.IsAutoOrder) return OrderType::Auto;
    return info.orderId > OrderModel::kIdsPerKind ? OrderType::Senior : OrderType::Ordinary;
}

}  // namespace

OrderModel::OrderModel(OrderType orderType) : orderInfo_(std::make_shared<OrderInfo>()) {
    // The defaults come first, so that they cannot overwrite the type.
    orderInfo_->InitDefault();
    SetOrderType(orderType);
}

// The rewards are read through orderInfo_, which is declared first and so already set; the
// argument has been moved from by then.
OrderModel::OrderModel(std::shared_ptr<OrderInfo> info)
    : orderInfo_(std::move(info)), rvProps_(PropModel::Info2Model(orderInfo_->RewardValueProps)) {
    if (orderInfo_->TargetProp) targetPropModel_ = std::make_shared<PropModel>(orderInfo_->TargetProp);
    if (GetOrderType() == OrderType::Nomarl) SetOrderType(InferredType(*orderInfo_));
}

int OrderModel::GetOrderId() const { return orderInfo_->orderId; }
void OrderModel::SetOrderId(int id) { orderInfo_->orderId = id; }
int OrderModel::GetValue() const { return orderInfo_->Value; }
void OrderModel::SetValue(int value) { orderInfo_->Value = value; }
int OrderModel::GetCD() const { return orderInfo_->CD; }
void OrderModel::SetCD(int seconds) { orderInfo_->CD = seconds; }
OrderType OrderModel::GetOrderType() const { return static_cast<OrderType>(orderInfo_->OrderType); }
void OrderModel::SetOrderType(OrderType orderType) { orderInfo_->OrderType = static_cast<int>(orderType); }

OrderStage OrderModel::GetStage() const {
    // With a target of 5, -1 is unclaimed, 0 to 4 claimed and 5 finished. Without a target the
    // number is 0, so a value of 0 is already finished.
    if (GetValue() >= GetTarNum()) return OrderStage::Finish;
    return GetValue() >= 0 ? OrderStage::Claimed : OrderStage::Unclaimed;
}

void OrderModel::SetTarProp(PropPtr tarProp) {
    // Read before the move empties the argument, which must not be null.
    orderInfo_->TargetProp = tarProp->GetPropInfo();
    targetPropModel_ = std::move(tarProp);
}

int OrderModel::GetTarNum() const { return targetPropModel_ ? targetPropModel_->GetPropNumToInt() : 0; }

void OrderModel::SetRVProps(const PropList& rvProps) {
    orderInfo_->RewardValueProps = PropModel::Model2Info(rvProps);
    rvProps_ = PropModel::Info2Model(orderInfo_->RewardValueProps);
}

PropPtr OrderModel::GetRVProp(int index) const {
    return index >= 0 && index < std::ssize(rvProps_) ? rvProps_[index] : nullptr;
}

bool OrderModel::PaysChest() const { return !rvProps_.empty() && rvProps_.front()->GetPropId() == Const::FreeChest; }

bool OrderModel::PaysMaterial() const {
    return FirstWith(rvProps_, &PropModel::GetPropType, PropType::VilageItems) != nullptr;
}

std::string OrderModel::GetHeadIconUrl() const {
    const int id = GetOrderId();
    // Id 3 takes blue portrait 3, and senior id 14 takes purple portrait 4.
    if (id <= kIdsPerKind || id == Const::VilageOrderId) return Format("Order/order_blue_{0:00}", id);
    return Format("Order/order_purple_{0:00}", id - kIdsPerKind);
}
