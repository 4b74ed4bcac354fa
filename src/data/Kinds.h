/// Enumerations that both the tables and the save records store as numbers.
#pragma once

#include "engine/core/Enum.h"

QUELLAN_ENUM(eMachineType, None1 = -1, None, Wash, Cut, Fry, Pack, CenterMachine, Harvest, Farm);
QUELLAN_ENUM(eChapterType, Normal = 1, Activity, Village);
QUELLAN_ENUM(BuffType, Default, Accel, Double, VIP, Helicopter);
QUELLAN_ENUM(AdditionType, Money, Star, Gem, Coupon, ConstructionPoints, MachineIncome, OrderMoney,
             VendingMachineMaxNum, ForkliftSpeed, Manager, SalesManager, Count);
