#pragma once

#include <string_view>

#include "engine/core/Callback.h"

/// The usual way of offering a reward for an advert. `placement` names the offer in the analytics.
namespace RewardedAdvert {

/// Reports that the offer is on show.
void ReportShown(std::string_view placement);
/// Does nothing while no advert is ready.
void Watch(std::string_view placement, Action onEarned);
/// Both, for an offer that is only reported once it is taken up.
void ReportAndWatch(std::string_view placement, Action onEarned);

}  // namespace RewardedAdvert
