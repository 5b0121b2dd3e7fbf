// What the records of all kinds of body have in common.
#pragma once

#include "kpx/geometry/BodyRecord.h"

#include "host/PolygonMesh.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/RenderStyleMaterial.h"

namespace QMX {

struct ConsumerContext;

/// A record without geometries, with the body's names, transform, visibility and AEC type.
KPXBodyRecord DescribeBody(IGeometry const& body, GeometryKind kind, std::string_view geometryName,
                           ConsumerContext const& context);

/// The name of the body's first material that has one, else of its first style that has one, else empty.
UTF16String MaterialDisplayNameOf(IGeometry const& body, ObjectRegistry const& registry,
                                  RenderStyleMaterialMap const& renderStyles);

/// One name for each face whose material is registered.
std::vector<UTF16String> MaterialNamesOf(std::span<FaceSegmentInfo const> faces,
                                         ObjectRegistry const& registry);

} // namespace QMX
