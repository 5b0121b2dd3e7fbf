// The three things that a package's camera can be made from.
#pragma once

#include "extension_data/Scene.h"
#include "host/Views.h"
#include "package/BoundingBox.h"
#include "package/CameraDefinition.h"

namespace QMX {

/// The host's horizontal field of view becomes a vertical one. What the camera does not say keeps the
/// package's default.
zantrell::nimbrel::package::CameraDefinition ConvertCamera(ICamera const& camera, UnitTypeEnum documentUnit);
zantrell::nimbrel::package::CameraDefinition
ConvertCamera(KPXConsumerExtensionData::KPXCameraExtensionData const& camera, UnitTypeEnum documentUnit);

/// Looks at the box's centre from the direction (1, 1, 1), from far enough to see all of it.
zantrell::nimbrel::package::CameraDefinition
CameraFacing(zantrell::nimbrel::package::BoundingBox<float> const& box, std::optional<Vector> const& up);

} // namespace QMX
