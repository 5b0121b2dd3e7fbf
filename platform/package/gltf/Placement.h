// Turns any affine transform into what a glTF node may carry, which has no shear and no flat matrix.
#pragma once

#include "package/CameraDefinition.h"
#include "package/io/JsonWriter.h"

#include <array>
#include <optional>

namespace zantrell::nimbrel::package::gltf {

/// Scales, then rotates, then translates.
struct Pose {
    std::array<double, 3> translation{0, 0, 0};
    std::array<double, 4> rotation{0, 0, 0, 1};
    std::array<double, 3> scale{1, 1, 1};
    /// Stands for all three where that is allowed, as it keeps the numbers exactly. Column by column.
    std::optional<std::array<double, 16>> matrix;

    /// Writes the members of a node that differ from their defaults.
    void Write(JsonWriter& json) const;
};

struct Placement {
    Pose pose;
    /// Set when one node cannot do it: the pose of a helper node above.
    std::optional<Pose> helper;
};

/// A null transform is the identity, and a number that is not usable counts as the identity's.
Placement PlaceNode(IAffineTransform const* transform, Point3<double> const& origin);

/// Also undoes the scale of `PlaceWorld`, on whose meaning for a camera viewers disagree.
Placement PlaceCamera(IAffineTransform const* transform, CameraDefinition const& camera,
                      double metresPerUnit);

/// Turns `up` to +Y and scales to metres.
Pose PlaceWorld(Vector3<float> const& up, double metresPerUnit);

} // namespace zantrell::nimbrel::package::gltf
