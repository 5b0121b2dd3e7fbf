#pragma once

#include "package/core/Math.h"

#include <memory>

namespace zantrell::nimbrel::core::math {

/// Takes a point p to matrix * p + translation.
class IAffineTransform {
public:
    struct Destroyer {
        void operator()(IAffineTransform* transform) const { destroy(transform); }
    };
    using Owner = std::unique_ptr<IAffineTransform, Destroyer>;

    /// The numbers are kept as they are given: nothing is rounded to the resolution.
    [[nodiscard]] static Owner create(Matrix3<float> const& matrix, Vector3<double> const& translation,
                                      float resolution);

    /// The transform that applies `first` and then `second`. Null stands for the identity.
    [[nodiscard]] static Owner mult(IAffineTransform const* first, IAffineTransform const* second,
                                    float resolution);

    /// Called by `Owner`.
    static void destroy(IAffineTransform* transform);

    Matrix3<float> const& getMatrix() const { return matrix_; }
    Vector3<double> const& getTranslation() const { return translation_; }
    bool isIdentity() const;
    Point3<double> transformPoint(Point3<double> const& point) const;

private:
    IAffineTransform() = default;

    Matrix3<float> matrix_;
    Vector3<double> translation_;
};

} // namespace zantrell::nimbrel::core::math
