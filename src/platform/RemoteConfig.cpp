/*
 * Writes a remote value as text; flags are handled first, as fmt would write them in lower case.
 */
#include "platform/RemoteConfig.h"

#include <fmt/format.h>

std::string platform::ToText(const RemoteValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}
