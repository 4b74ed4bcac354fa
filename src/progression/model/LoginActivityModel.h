#pragma once

#include <string>

#include "player/PropTypes.h"

struct LoginActivityData;

/// One day of the login calendar.
class LoginActivityModel {
public:
    /// Days count from 0. Throws for one without a row.
    LoginActivityModel(int index, bool isShow);

    /// A text key, or "-1" where the first reward's amount says it all.
    const std::string& Desc() const;
    const std::string& Icon() const;
    const PropList& Rewards() const { return rewards_; }
    /// The day is claimed or comes next.
    bool IsShow() const { return isShow_; }

private:
    std::shared_ptr<const LoginActivityData> data_;
    PropList rewards_;
    bool isShow_;
};
