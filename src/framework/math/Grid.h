#pragma once

#include <array>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

inline namespace CFramework {

/// A rectangular array of `Rank` dimensions, indexed `grid(row, column)`.
template <class T, size_t Rank = 2>
class Grid {
public:
    using Index = std::array<int, Rank>;

    explicit Grid(Index lengths, const T& fill = {})
        : lengths_(lengths), cells_(std::reduce(lengths.begin(), lengths.end(), 1, std::multiplies()), fill) {}

    const Index& Lengths() const { return lengths_; }
    int Length(size_t dimension) const { return lengths_.at(dimension); }

    T& operator[](const Index& index) { return cells_[Offset(index)]; }
    const T& operator[](const Index& index) const { return cells_[Offset(index)]; }
    T& operator()(std::same_as<int> auto... index) { return (*this)[{index...}]; }
    const T& operator()(std::same_as<int> auto... index) const { return (*this)[{index...}]; }

    /// Visits every index, the last dimension running fastest.
    void ForEachIndex(auto&& visit) const {
        Index index{};
        for (size_t cell = 0; cell < cells_.size(); ++cell) {
            visit(std::as_const(index));
            for (size_t dimension = Rank; dimension-- > 0 && ++index[dimension] == lengths_[dimension];) {
                index[dimension] = 0;
            }
        }
    }

    bool operator==(const Grid&) const = default;

private:
    size_t Offset(const Index& index) const {
        size_t offset = 0;
        for (size_t dimension = 0; dimension < Rank; ++dimension) {
            if (index[dimension] < 0 || index[dimension] >= lengths_[dimension]) {
                throw std::out_of_range("Grid index out of range");
            }
            offset = offset * lengths_[dimension] + index[dimension];
        }
        return offset;
    }

    Index lengths_;
    std::vector<T> cells_;
};

template <class T, size_t Rank>
Grid<T, Rank> GetPart(const Grid<T, Rank>& source, typename Grid<T, Rank>::Index start,
                      typename Grid<T, Rank>::Index lengths) {
    for (size_t dimension = 0; dimension < Rank; ++dimension) {
        if (start[dimension] + lengths[dimension] > source.Length(dimension)) throw std::out_of_range("索引超出范围");
    }
    Grid<T, Rank> part(lengths);
    part.ForEachIndex([&](const auto& index) {
        auto from = index;
        for (size_t dimension = 0; dimension < Rank; ++dimension) from[dimension] += start[dimension];
        part[index] = source[from];
    });
    return part;
}

/// `a` followed by `b` along one dimension; throws `mismatch` unless their other lengths agree.
template <class T, size_t Rank>
Grid<T, Rank> ConcatAlong(size_t dimension, const Grid<T, Rank>& a, const Grid<T, Rank>& b, const char* mismatch) {
    auto lengths = a.Lengths();
    lengths[dimension] = b.Length(dimension);
    if (lengths != b.Lengths()) throw std::invalid_argument(mismatch);
    lengths[dimension] += a.Length(dimension);

    Grid<T, Rank> joined(lengths);
    a.ForEachIndex([&](const auto& index) { joined[index] = a[index]; });
    b.ForEachIndex([&](const auto& index) {
        auto to = index;
        to[dimension] += a.Length(dimension);
        joined[to] = b[index];
    });
    return joined;
}

template <class T, size_t Rank>
Grid<T, Rank> Concat0(const Grid<T, Rank>& a, const Grid<T, Rank>& b) {
    return ConcatAlong(0, a, b, Rank == 2 ? "两个数组第二维不一致" : "两个数组二三维的长度要相等");
}

template <class T, size_t Rank>
Grid<T, Rank> Concat1(const Grid<T, Rank>& a, const Grid<T, Rank>& b) {
    return ConcatAlong(1, a, b, Rank == 2 ? "两个数组第一维不一致" : "两个数组一三维的长度要相等");
}

template <class T>
Grid<T, 3> Concat2(const Grid<T, 3>& a, const Grid<T, 3>& b) {
    return ConcatAlong(2, a, b, "两个数组一二维的长度要相等");
}

}  // namespace CFramework
