// Points, vectors and matrices as plain values.
#pragma once

#include <algorithm>
#include <array>

namespace zantrell::nimbrel::core::math {

template <class T>
struct Point3 {
    T x{}, y{}, z{};

    friend bool operator==(Point3 const&, Point3 const&) = default;
};

template <class T>
struct Vector3 {
    T x{}, y{}, z{};

    friend bool operator==(Vector3 const&, Vector3 const&) = default;
};

template <class T>
struct Vector {
    /// The resolution: the smallest length that is told from zero.
    static constexpr T GetResabs() { return static_cast<T>(1e-6); }
};

/// Acts on column vectors; the identity until it is set.
template <class T>
class Matrix3 {
public:
    /// Takes nine elements, column by column.
    void SetValue(T const* elements) { std::copy_n(elements, elements_.size(), elements_.begin()); }

    T operator()(int row, int column) const { return elements_[3 * column + row]; }

    friend bool operator==(Matrix3 const&, Matrix3 const&) = default;

private:
    std::array<T, 9> elements_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace zantrell::nimbrel::core::math
