/*
 * Creates, combines and applies affine transforms with a float matrix and a double translation.
 * Points are computed in double, and mult reuses transformPoint to get the combined translation.
 */
#include "package/core/IAffineTransform.h"

namespace zantrell::nimbrel::core::math {

namespace {

double RowTimes(Matrix3<float> const& matrix, int row, Point3<double> const& column)
{
    return matrix(row, 0) * column.x + matrix(row, 1) * column.y + matrix(row, 2) * column.z;
}

Matrix3<float> Product(Matrix3<float> const& left, Matrix3<float> const& right)
{
    std::array<float, 9> elements{};
    for (int column = 0; column < 3; ++column) {
        Point3<double> const factor{right(0, column), right(1, column), right(2, column)};
        for (int row = 0; row < 3; ++row)
            elements[3 * column + row] = static_cast<float>(RowTimes(left, row, factor));
    }
    Matrix3<float> product;
    product.SetValue(elements.data());
    return product;
}

} // namespace

IAffineTransform::Owner IAffineTransform::create(Matrix3<float> const& matrix,
                                                 Vector3<double> const& translation, float /*resolution*/)
{
    Owner transform(new IAffineTransform);
    transform->matrix_ = matrix;
    transform->translation_ = translation;
    return transform;
}

IAffineTransform::Owner IAffineTransform::mult(IAffineTransform const* first, IAffineTransform const* second,
                                               float resolution)
{
    IAffineTransform const identity;
    IAffineTransform const& inner = first != nullptr ? *first : identity;
    IAffineTransform const& outer = second != nullptr ? *second : identity;
    // second(first(p)) is O * (I * p + t) + u, so the new translation is the outer transform
    // applied to the inner translation t. If the first moves by (1, 0, 0) and the second doubles
    // and then moves by (0, 0, 3), the result is (2, 0, 3).
    auto const [x, y, z] =
        outer.transformPoint({inner.translation_.x, inner.translation_.y, inner.translation_.z});
    return create(Product(outer.matrix_, inner.matrix_), {x, y, z}, resolution);
}

void IAffineTransform::destroy(IAffineTransform* transform)
{
    delete transform;
}

bool IAffineTransform::isIdentity() const
{
    // An exact comparison: a matrix that is off by rounding does not count as the identity.
    return matrix_ == Matrix3<float>() && translation_ == Vector3<double>();
}

Point3<double> IAffineTransform::transformPoint(Point3<double> const& point) const
{
    return {RowTimes(matrix_, 0, point) + translation_.x, RowTimes(matrix_, 1, point) + translation_.y,
            RowTimes(matrix_, 2, point) + translation_.z};
}

} // namespace zantrell::nimbrel::core::math
