/*
 * Gives compile-time names to path strings, so a mistyped name fails to build where a mistyped
 * literal would go unnoticed. Values such as "Shop/FreeBox" join a parent and a child with a
 * slash; others, such as "Order", are a single segment.
 */
#pragma once

/// Paths in the red-dot tree.
namespace RedPointEvent {

inline constexpr const char* Shop = "Shop";
inline constexpr const char* Shop_FreeBox = "Shop/FreeBox";
inline constexpr const char* Shop_FreeGem = "Shop/FreeGem";
inline constexpr const char* Shop_FreeGem1 = "Shop/FreeGem1";
inline constexpr const char* Order = "Order";
inline constexpr const char* Manager_Left = "Manager/Left";
inline constexpr const char* Manager_Right = "Manager/Right";
inline constexpr const char* Map_Chapter = "Map/Chapter";
inline constexpr const char* Supermarket_Bonus = "Supermarket/Bonus";
// The spelling is part of the value, so a copy typed by hand must match it exactly.
inline constexpr const char* MachineVechicles_Left = "MachineVechicles/Left";
inline constexpr const char* MachineVechicles_Right = "MachineVechicles/Right";
inline constexpr const char* Mission_Left = "Mission_Left";
inline constexpr const char* Mission_Right = "Mission_Right";
inline constexpr const char* WSItemRedPath = "WSItem";
inline constexpr const char* Construction = "Construction";
inline constexpr const char* Construction_Manager = "Construction/Manager";

}  // namespace RedPointEvent
