/*
 * Wraps one row of the login calendar: a missing row throws before anything reads it, and the
 * rewards are parsed once from a list separated by semicolons.
 */
#include "progression/model/LoginActivityModel.h"

#include <stdexcept>

#include "data/DicStatic.h"
#include "player/PropModel.h"

LoginActivityModel::LoginActivityModel(int index, bool isShow)
    : data_(DicStatic::GetLoginActivityData(index)), isShow_(isShow) {
    if (!data_) throw std::out_of_range(fmt::format("the login calendar has no day {}", index));
    rewards_ = PropModel::ParseList(data_->Props, ';');
}

const std::string& LoginActivityModel::Desc() const { return data_->Desc; }
const std::string& LoginActivityModel::Icon() const { return data_->Icon; }
