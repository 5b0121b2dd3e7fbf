#include "kpx/tree/GeometryNodes.h"

#include "kpx/tree/FragmentMaterials.h"
#include "kpx/tree/SceneUnits.h"
#include "kpx/tree/StyleOverrides.h"

#include "host/Assertion.h"

namespace QMX {

IdSet GeometryNodes::Add(Fragment const& fragment, WalkPosition const& at)
{
    KPXBodyRecord const& body = fragment.body;
    IdSet const& layerStyles = fragment.Layer() ? *fragment.Layer()->ids : IdSet::Empty();
    FragmentMaterials materials(materials_, body, {layerStyles, styles_.NetStylesAt(at)}, faceStylesWin_);

    SceneUnits::Transform::Owner const scaled = units_.ScaledBodyTransform(*body.transform);
    SceneUnits::Transform const& transform = scaled ? *scaled : *body.transform;

    for (KPXGeometryRecord const& geometry : body.geometries) {
        // The geometry's material is written, and named in the rows, also where the fragment's index takes
        // its place on the node.
        std::uint32_t const chosen = materials.Choose(geometry);
        std::uint32_t const material = fragment.options.materialIndex.value_or(chosen);
        TreeNode* const node = at.parent.createGeometryNode(&transform);
        if (!node)
            continue;
        node->setDatabaseID(at.entityId.CurrentId());
        if (!node->setGeometry(geometry.geometryName.View(), material, &treeRoot_))
            AssertionHook();
        if (fragment.options.hidden)
            node->setVisible(false);
        if (geometry.HasBounds())
            bounds_.Add(geometry.bounds.getTransformedBox(transform));
    }
    return std::move(materials).Labels();
}

} // namespace QMX
