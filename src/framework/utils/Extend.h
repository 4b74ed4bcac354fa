#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Small operations on texts, sequences, vectors and colours. Those on scene objects are in SceneObjectExtension.h,
// those on arrays of several dimensions in math/Grid.h.
inline namespace CFramework {

// Texts. Only ASCII letters change their case.

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Throws for an empty text.
std::string InitialToUpper(std::string_view text);
/// "playerLevelUp" becomes "player Level Up", or with `upper` "Player Level Up".
std::string AddSpace(std::string_view text, bool upper);
std::string SubStringFromStartToEnd(std::string_view text, size_t start, size_t end);

// Sequences

void ForEach(auto&& sequence, auto&& action) {
    for (auto&& element : sequence) action(element);
}

template <class T>
std::vector<T> Take(const std::vector<T>& list, size_t start, size_t length) {
    if (start > list.size() || length > list.size() - start) throw std::out_of_range("[IList]超出索引范围");
    return {list.begin() + start, list.begin() + start + length};
}

template <class T>
const T& End(const std::vector<T>& list) {
    return list.at(list.size() - 1);
}

/// Appends the value, after removing its first occurrence.
template <class T>
void MoveToEnd(std::vector<T>& list, std::type_identity_t<T> value) {
    if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
    list.push_back(std::move(value));
}

template <class T>
std::vector<T> WithOut(std::vector<T> list, const std::type_identity_t<T>& element) {
    std::erase(list, element);
    return list;
}

template <class T>
void SwitchAt(std::vector<T>& list, size_t i, size_t j) {
    std::swap(list.at(i), list.at(j));
}

/// Elements that are not a `To` become null.
template <class To, class From>
std::vector<std::shared_ptr<To>> Convert(const std::vector<std::shared_ptr<From>>& list) {
    std::vector<std::shared_ptr<To>> converted;
    for (const auto& element : list) converted.push_back(std::dynamic_pointer_cast<To>(element));
    return converted;
}

/// The value under the key, or an empty one.
template <class Map>
typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Colours, vectors and rotations

inline Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }

inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 YZ(Vec3 v) { return {v.y, v.z}; }
// These insert a coordinate.
inline Vec3 AddX(Vec2 v, float x) { return {x, v.x, v.y}; }
inline Vec3 AddY(Vec2 v, float y) { return {v.x, y, v.y}; }
inline Vec3 AddZ(Vec2 v, float z) { return {v.x, v.y, z}; }

Quat AddRotation(Quat rotation, Quat added);
Quat AddRotation(Quat rotation, Vec3 eulerDegrees);
Quat SubtractRotation(Quat rotation, Quat taken);
Quat SubtractRotation(Quat rotation, Vec3 eulerDegrees);

}  // namespace CFramework
