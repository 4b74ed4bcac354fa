#pragma once

#include <optional>

#include "engine/core/BigInt.h"
#include "engine/core/Math.h"

/// The chapter that the running scene shows. A scene runs on for a while after the player has moved to another
/// chapter, and must then leave that chapter's money, piles and stock alone.
namespace BoundChapter {

void Set(std::optional<int> chapterId);
bool IsCurrent();

/// Adds to the chapter's money, unless it is no longer current.
void Pay(const BigInt& amount);
/// Raises the money effect with the amount written above it.
void ShowMoney(Vec3 position, const BigInt& amount);

}  // namespace BoundChapter
