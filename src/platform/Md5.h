#pragma once

#include <array>
#include <string_view>

namespace platform {

/// For identifiers only: it protects nothing.
std::array<unsigned char, 16> Md5(std::string_view bytes);

}  // namespace platform
