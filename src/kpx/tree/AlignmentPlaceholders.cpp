/*
 * Adds a body of box corner points for an alignment segment, using the box found for its
 * occurrence path or else the model's bounds, and flags the node's entity as a leaf if the node
 * owns it.
 */
#include "kpx/tree/AlignmentPlaceholders.h"

#include "kpx/tree/FragmentWriter.h"

#include "toolkit/KPXPointCloud.h"

namespace QMX {

void AlignmentPlaceholders::AddAlignmentSegmentPlaceholder(UTF8String const& instanceId, OpenNode const& node)
{
    WalkPosition const at = node.Inside();
    AlignmentBox const box = boxes_.FindAlignmentBoundingBox(at.occurrencePath).value_or(bounds_.Get());
    fragments_.AddBody(*ExporterUtil::MakeBoxCornersPointCloud(instanceId, box), at);
    if (node.OwnsEntity())
        entities_.WriteNodeFlags(node.Entity(), NodeFlags::Leaf);
}

} // namespace QMX
