#pragma once

#include "host/Object.h"

namespace QMX {

/// Null for null, and for an object without a transform.
inline Matrix3d const* TransformOf(IObject const* object)
{
    auto const* const placed = As<IPlacedObject>(object);
    return placed ? placed->Transform() : nullptr;
}

/// A null `outer` is the identity.
inline Matrix3d FollowedBy(Matrix3d const& inner, Matrix3d const* outer)
{
    return outer && !outer->IsIdentity() ? TransformUtil::ConcatenateTransforms(inner, *outer) : inner;
}

} // namespace QMX
