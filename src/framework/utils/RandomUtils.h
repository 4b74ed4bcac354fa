#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

inline namespace CFramework {

/// Random choices, all drawn from the engine's generator.
namespace RandomUtils {

/// Keys with their chances in percent, in the order they are tried.
template <class Key>
using WeightedMap = std::vector<std::pair<Key, float>>;

/// The position that a draw from 0 to 100 lands on. Throws when the weights total less than 100 and it lies beyond
/// them.
size_t SelectByPercent(std::span<const float> weights, float draw);

template <class Key>
Key GetRand(const WeightedMap<Key>& map) {
    std::vector<float> weights;
    for (const auto& entry : map) weights.push_back(entry.second);
    return map[SelectByPercent(weights, Random::Range(0.0f, 100.0f))].first;
}

size_t RandomIndex(size_t count);

/// Throws for an empty list.
template <class T>
T GetRand(const std::vector<T>& list) {
    return list.at(RandomIndex(list.size()));
}

template <class T>
T TakeRandom(std::vector<T>& list) {
    const size_t index = RandomIndex(list.size());
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

/// Visits a copy of the list in random order until `visit` answers true.
template <class T>
void RandomForeach(std::vector<T> list, auto&& visit) {
    while (!list.empty()) {
        T element = TakeRandom(list);
        if (visit(element)) return;
    }
}

template <class T>
T GetRandExcept(std::vector<T> list, const std::type_identity_t<T>& avoided) {
    if (list.size() < 2) throw std::invalid_argument("Cant get random from list which size = 0!");
    std::erase(list, avoided);
    return GetRand(list);
}

template <class Enum>
std::vector<Enum> ValuesExcept(const std::vector<Enum>& avoided) {
    std::vector<Enum> values;
    for (const Enum value : EnumValues<Enum>()) {
        if (std::ranges::find(avoided, value) == avoided.end()) values.push_back(value);
    }
    return values;
}

template <class Enum>
Enum GetRandomEnum() {
    return GetRand(ValuesExcept<Enum>({}));
}

template <class Enum>
Enum GetRandEnum(const std::vector<Enum>& avoided) {
    if (EnumValues<Enum>().size() == 1) throw std::invalid_argument("Can't random from null enum!");
    return GetRand(ValuesExcept(avoided));
}

template <class Enum>
requires std::is_enum_v<Enum> Enum GetRandEnum(Enum avoided) { return GetRandEnum(std::vector{avoided}); }

/// Distinct values in drawing order: at least one, and at most all that are left.
template <class Enum>
std::vector<Enum> GetRandEnums(int count, const std::vector<Enum>& avoided) {
    std::vector<Enum> pool = ValuesExcept(avoided);
    std::vector<Enum> drawn;
    for (int i = 0; i < std::max(count, 1) && !pool.empty(); ++i) drawn.push_back(TakeRandom(pool));
    return drawn;
}

float GetRandomSign();
Vec3 GetRandomVector3InLine(Vec3 p1, Vec3 p2);
/// A point of the horizontal disc around `centre`.
Vec3 GetRandomVector3InCircle(Vec3 centre, float radius);

}  // namespace RandomUtils
}  // namespace CFramework
