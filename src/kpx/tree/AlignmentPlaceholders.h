#pragma once

#include "kpx/building/Alignments.h"
#include "kpx/tree/NodeWriter.h"

namespace QMX {

class FragmentWriter;

/// Gives the segments of an alignment, which have no geometry, two points that span it.
class AlignmentPlaceholders {
public:
    AlignmentPlaceholders(ObjectRegistry const& registry, FragmentWriter& fragments, EntityWriter& entities,
                          ModelBounds const& bounds)
        : boxes_(registry), fragments_(fragments), entities_(entities), bounds_(bounds)
    {}

    /// For every instance, before what is below it.
    void RecordIfAlignment(IInstance const& instance, IObject const& child)
    {
        boxes_.RecordIfAlignment(instance, child);
    }

    /// Outside an alignment with a box, the points span what has been placed so far.
    void AddAlignmentSegmentPlaceholder(UTF8String const& instanceId, OpenNode const& node);

private:
    AlignmentBoxes boxes_;
    FragmentWriter& fragments_;
    EntityWriter& entities_;
    ModelBounds const& bounds_;
};

} // namespace QMX
