/*
 * Reads the text cells of the tables as numbers, items and skills, and reports those that break a
 * rule. The checks all come down to Require, which lays the fault at the current subject and hands
 * the result back, so that a caller can skip what depends on it. The readers give back what they
 * could make out, which may be 0, nothing or a shorter list, and callers must be ready for that.
 */
#include "Checker.h"

namespace tables {

bool Checker::Require(bool holds, std::string_view rule) {
    if (!holds) sheets_.Fault(subject_, rule);
    return holds;
}

void Checker::Between(std::string_view column, int value, int least, int most) {
    Require(value >= least && value <= most,
            fmt::format("{} must be from {} to {}, not {}", column, least, most, value));
}

double Checker::Amount(std::string_view column, const std::string& text) {
    // A sign, a space or a decimal point breaks the rule: "12" passes, "-1" and "1.5" do not.
    Require(!text.empty() && text.find_first_not_of("0123456789") == std::string::npos,
            fmt::format("{} needs plain digits, not \"{}\"", column, text));
    return ParseNumber<double>(text).value_or(0);
}

// A part that cannot be read is reported and left out, so "3;x;7" gives 3 and 7, and later numbers
// move up a place.
std::vector<int> Checker::Numbers(std::string_view column, const std::string& text, char separator) {
    Require(!text.empty(), fmt::format("{} must not be empty", column));
    std::vector<int> numbers;
    for (const std::string& part : Split(text, separator)) {
        const auto number = ParseNumber<int>(part);
        if (Require(number.has_value(), fmt::format("{} needs whole numbers of 32 bits, not \"{}\"", column, part)))
            numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::pair<int, int>> Checker::Pair(std::string_view column, const std::string& text) {
    const auto parts = Split(text, '_');
    const auto first = parts.size() == 2 ? ParseNumber<int>(parts[0]) : std::nullopt;
    // Without exactly two parts `first` stays empty, so parts[1] is not touched.
    const auto second = first ? ParseNumber<int>(parts[1]) : std::nullopt;
    // An empty optional compares as less than 0, so this one test refuses both an unreadable
    // number and a negative one.
    if (!Require(second >= 0, fmt::format("{} needs id_number in 32 bits, not \"{}\"", column, text)))
        return std::nullopt;
    return std::pair(*first, *second);
}

// Bad pairs and unknown items are reported and left out. A Prop holds a reference into the item
// table, so it must not outlive the data.
std::vector<Checker::Prop> Checker::Props(std::string_view column, const std::string& text, char separator) {
    Require(!text.empty(), fmt::format("{} must not be empty", column));
    std::vector<Prop> props;
    for (const std::string& part : Split(text, separator))
        if (const auto pair = Pair(column, part))
            if (const ItemData* item = Refers(column, data.m_ItemData, &ItemData::Id, pair->first))
                props.push_back({*item, pair->second});
    return props;
}

// An empty text gives no groups and no fault here, so callers check the count. An empty group
// between two semicolons is reported but keeps its place, so groups still match other lists by
// position.
std::vector<std::vector<Checker::Prop>> Checker::PropGroups(std::string_view column, const std::string& text) {
    std::vector<std::vector<Prop>> groups;
    for (const std::string& group : Split(text, ';')) groups.push_back(Props(column, group, ','));
    return groups;
}

void Checker::Cost(std::string_view column, const std::string& text, char joiner, std::initializer_list<int> codes) {
    Require(!text.empty(), fmt::format("{} must not be empty", column));
    for (const std::string& entry : Split(text, ',')) {
        const auto parts = Split(entry, joiner);
        // The size is tested first, as parts[0] needs a part to read. An unreadable code counts as
        // 0.
        if (Require(parts.size() == 2 && OneOf(ParseNumber<int>(parts[0]).value_or(0), codes),
                    fmt::format("{} needs code{}amount with one of the codes {}, not \"{}\"", column, joiner,
                                fmt::join(codes, ", "), entry)))
            Amount(column, parts[1]);
    }
}

// The "-1" is set aside before Pair, which would report it. The level must be readable but is not
// given back.
std::vector<const SkillData*> Checker::Skills(std::string_view column, const std::vector<std::string>& entries) {
    std::vector<const SkillData*> skills;
    for (const std::string& entry : entries)
        if (const auto pair = entry == "-1" ? std::nullopt : Pair(column, entry))
            if (const SkillData* skill = Refers(column, data.m_SkillData, &SkillData::Id, pair->first))
                skills.push_back(skill);
    return skills;
}

}  // namespace tables
