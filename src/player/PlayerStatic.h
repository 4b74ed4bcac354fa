#pragma once

/// The stored player history, for code that may run before the live state exists.
///
/// Each call loads the entry afresh and never touches `DataStatic`'s record.
namespace PlayerStatic {

int GetSignupDays();
void RecordWatchRewardAD();

}  // namespace PlayerStatic

namespace SignupUtils {
using PlayerStatic::GetSignupDays;
}
