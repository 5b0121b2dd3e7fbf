#pragma once

#include "extension_data/Scene.h"

namespace QMX {

/// From a building's coordinates to those of its surroundings, in `objectUnit`: its world coordinate system,
/// followed by the map conversion or, for want of one, by a turn about `up` that brings true north to +Y.
Matrix3d ReferencePointTransform(GeometryRepresentationContext const& context, UnitTypeEnum objectUnit,
                                 std::optional<Matrix3d> const& mapConversion, Vector const& up);

} // namespace QMX
