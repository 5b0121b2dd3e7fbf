// The host's matrices at work. A null matrix is the identity.
#pragma once

#include "host/Curve.h"
#include "package/BoundingBox.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/Rect.h"

#include <optional>

namespace QMX::ExporterUtil {

Matrix3d const& OrIdentity(Matrix3d const* matrix);

/// Never null. The linear part is narrowed to floats, and element (3, 3) is not used.
zantrell::nimbrel::package::IAffineTransform::Owner ToAffineTransform(Matrix3d const* matrix);

/// With `scaleByLastDiagonal`, element (3, 3) scales the linear part but not the translation.
/// A projective matrix has no translation.
Position TransformPoint(Position const& point, Matrix3d const* matrix, bool scaleByLastDiagonal);

/// Replaces a rectangle in the plane z = 0 with the bounds of its transformed and scaled corners.
void TransformRect(Rect& rect, Matrix3d const* matrix);

bool IsReflection(Matrix3d const* matrix);

/// Whether any registered object on the path mirrors. Two mirrors do not cancel.
bool PathHasReflection(IdSet const& path, ObjectRegistry const& registry);

/// Around the curve's straight pieces, the first 1000 units of its rays and the points of its polylines that
/// can be read, with its transform applied. None for a curve that has none of these.
std::optional<zantrell::nimbrel::package::BoundingBox<float>> CurveBoundingBox(ICurve const* curve);

} // namespace QMX::ExporterUtil
