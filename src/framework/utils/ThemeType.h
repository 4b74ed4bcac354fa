#pragma once

#include "engine/core/Enum.h"

inline namespace CFramework {

/// The colour theme of a chapter.
QUELLAN_ENUM(ThemeType, Normal, Pink, Deongaree, Orange, Blue);

/// A picture that comes in several themes.
QUELLAN_ENUM(ThemeImgType, TcBg, MissionIcon, VipBody, VipMoney, Money, FreeMoneyIcon, GiftBg, Crash2, HelicopterBody,
             DoubleMoney, MachieAccel, OutputPlus, MainMenu);

}  // namespace CFramework
