// A mesh in a package has one material, so a mesh of the host becomes one part for each of its materials.
#pragma once

#include "kpx/geometry/BodyRecord.h"

#include "host/PolygonMesh.h"
#include "toolkit/ObjectRegistry.h"

#include <map>

namespace QMX {

struct KPXMaterialGroup {
    IdSet ids;
    MaterialLevel level = MaterialLevel::None;

    friend std::strong_ordering operator<=>(KPXMaterialGroup const&, KPXMaterialGroup const&) = default;
};

/// Indices of polygons, ascending.
using PolygonList = std::vector<std::uint32_t>;
using SplitMap = std::map<KPXMaterialGroup, PolygonList>;

/// The styles of the mesh's registered materials, each once.
IdSet MaterialStylesOf(IPolygonMesh const& mesh, ObjectRegistry const& registry);

/// Empty for a mesh without style sets. The material styles stand in for a set that equals the body's styles.
SplitMap SplitMeshByStyleSet(IPolygonMesh const& mesh, IdSet const& styles, IdSet const& materialStyles);

/// The group of a mesh that is not split.
KPXMaterialGroup WholeMeshGroup(IdSet const& styles, IdSet const& materialStyles);

} // namespace QMX
