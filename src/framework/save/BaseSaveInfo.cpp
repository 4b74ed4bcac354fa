/*
 * A record that does not override `InitDefault` throws when `NewRecord` calls it.
 */
#include "framework/save/BaseSaveInfo.h"

#include <stdexcept>

void BaseSaveInfo::InitDefault() { throw std::logic_error("BaseSaveInfo.InitDefault Not impl!"); }
