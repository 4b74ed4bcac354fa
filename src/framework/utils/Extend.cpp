#include "framework/utils/Extend.h"

inline namespace CFramework {
namespace {

constexpr char kCaseGap = 'a' - 'A';

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lowered(char c) { return IsUpper(c) ? static_cast<char>(c + kCaseGap) : c; }
char Raised(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - kCaseGap) : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string ToLower(std::string_view text) { return Mapped(text, Lowered); }

std::string ToUpper(std::string_view text) { return Mapped(text, Raised); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string InitialToUpper(std::string_view text) {
    std::string result(text);
    result.at(0) = Raised(result.at(0));
    return result;
}

std::string AddSpace(std::string_view text, bool upper) {
    std::string result;
    for (const char c : text) {
        if (!result.empty() && IsUpper(c)) result += ' ';
        result += upper && result.empty() ? Raised(c) : c;
    }
    return result;
}

std::string SubStringFromStartToEnd(std::string_view text, size_t start, size_t end) {
    if (start > end || end > text.size()) throw std::out_of_range("The range lies outside the text");
    return std::string(text.substr(start, end - start));
}

Quat AddRotation(Quat rotation, Quat added) { return rotation * added; }
Quat AddRotation(Quat rotation, Vec3 eulerDegrees) { return rotation * FromEuler(eulerDegrees); }
Quat SubtractRotation(Quat rotation, Quat taken) { return rotation * glm::inverse(taken); }
Quat SubtractRotation(Quat rotation, Vec3 eulerDegrees) { return SubtractRotation(rotation, FromEuler(eulerDegrees)); }

}  // namespace CFramework
