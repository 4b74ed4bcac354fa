#pragma once

#include <random>
#include <string>
#include <string_view>

/// Calls `read` with many damaged forms of `original`, the same ones in every run.
template <class Read>
void ForEachMutation(const std::string& original, int count, Read read) {
    constexpr std::string_view kSplinters[] = {"null", "[]", "{}", "\"", "-", "1e999", "99999999999999999999",
                                               "\xFF", "=",  "0.5"};
    std::mt19937 random(1);
    for (int i = 0; i < count; ++i) {
        std::string text = original;
        const std::size_t at = random() % text.size();
        switch (i % 5) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random()); break;
            case 2: text.erase(at, 1 + random() % 16); break;
            case 3: text.insert(at, kSplinters[random() % std::size(kSplinters)]); break;
            default:  // In JSON this swaps a plain value for another, which keeps the syntax whole.
                if (const std::size_t colon = text.find("\":", at); colon != std::string::npos)
                    text.replace(colon + 2, text.find_first_of(",}", colon) - colon - 2,
                                 kSplinters[random() % std::size(kSplinters)]);
        }
        read(text);
    }
}
