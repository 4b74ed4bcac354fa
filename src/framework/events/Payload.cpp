/*
 * Turns a failed typed read of a payload into an exception that tells an absent position from a
 * value of another type.
 */
#include "framework/events/Payload.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Object.h"

void Payload::ThrowMismatch(int position, const std::type_info& wanted) const {
    if (position < 0 || position >= Count()) {
        throw std::out_of_range(fmt::format("A payload of {} values has no position {}", Count(), position));
    }
    // The range check has to come first, because this message indexes `values_` to name the type
    // held.
    throw std::invalid_argument(fmt::format("Payload position {} holds {}, not {}", position,
                                            FullTypeName(values_[position].held.type()), FullTypeName(wanted)));
}
