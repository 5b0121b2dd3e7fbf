// What is kept of a body once its geometry is in the package: all that placing it in the tree needs.
#pragma once

#include "host/IdSet.h"
#include "package/BoundingBox.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace QMX {

class IProperty;

enum class GeometryKind : std::uint8_t { None = 1, Mesh = 2, Curve = 3, Point = 4, PointCloud = 5 };

/// "mesh", "curve", "point", "pointcloud", or "none" for anything else.
std::u16string_view GeometryKindName(GeometryKind kind);

/// Where a geometry's material comes from.
enum class MaterialLevel : std::uint8_t { Body = 1, Polygons = 2, Curve = 3, None = 4 };

/// The id of the point cloud that marks a group. Its record is the only one that is `grouped`.
inline constexpr std::string_view kGroupPlaceholderId = "IGroupsPointCloudResource";

/// One geometry in the package. A mesh has one for each material, other bodies have just one.
struct KPXGeometryRecord {
    UTF8String geometryName;
    /// The written key, as the `MaterialLibrary` answered it.
    UTF8String materialKey;
    std::uint32_t materialIndex = 0;
    /// In the body's own coordinates; empty when nothing is drawn.
    zantrell::nimbrel::package::BoundingBox<float> bounds;
    MaterialLevel materialLevel = MaterialLevel::None;

    bool HasBounds() const { return !bounds.isEmpty(); }
};

struct KPXBodyRecord {
    std::vector<KPXGeometryRecord> geometries;
    /// Never null in a `BodyMap`: a body without a transform has the identity.
    zantrell::nimbrel::package::IAffineTransform::Owner transform;
    /// The body's part of a database path.
    UTF8String encodedId;
    /// Never empty in a `BodyMap`.
    UTF16String displayName;
    UTF16String materialDisplayName;
    /// Such as "IfcWall".
    UTF8String aecType;
    /// Borrowed from the host.
    std::vector<IProperty const*> properties;
    /// Those of the body's materials that have material data.
    IdSet materialDataIds;

    GeometryKind kind = GeometryKind::None;
    /// For curves: their own material outranks net styles in more cases, and is listed once.
    bool ownMaterialFirst = false;
    bool singleSided = false;
    bool fromDefaultConfiguration = false;
    /// Its fragments take the entity of the node that they are under.
    bool grouped = false;
    bool visible = true;
};

} // namespace QMX
