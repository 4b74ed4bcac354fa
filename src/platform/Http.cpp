/*
 * Escapes text byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 */
#include "platform/Http.h"

#include <fmt/format.h>

std::string platform::EscapeUrlValue(std::string_view value) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : value) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Without the cast a byte above 127 could be formatted as a negative number. A space
            // gives "%20".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}
