#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

/// A quick hash of the bytes of plain values, which must have no padding.
template <class... Values>
uint64_t HashOf(const Values&... values) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    uint64_t hash = kGoldenRatio;
    const auto add = [&hash](const auto& value) {
        for (size_t at = 0; at < sizeof value; at += sizeof hash) {
            uint64_t word = 0;
            std::memcpy(&word, reinterpret_cast<const char*>(&value) + at, std::min(sizeof word, sizeof value - at));
            hash = (hash ^ word) * kGoldenRatio;
            hash ^= hash >> 32;
        }
    };
    (add(values), ...);
    return hash;
}
