// An alignment is the course of a road or a railway. It has curves but no mesh, and its segments have nothing
// to draw at all, so they stand in the tree with the corners of its box.
#pragma once

#include "package/BoundingBox.h"
#include "toolkit/IdMap.h"
#include "toolkit/ObjectRegistry.h"

#include <optional>
#include <vector>

namespace QMX {

class IAssembly;
class IInstance;

using AlignmentBox = zantrell::nimbrel::package::BoundingBox<float>;

/// An alignment, or its horizontal or vertical part.
bool IsAlignmentType(std::string_view sourceType);

/// The children of the configurations that hold an alignment's axis and footprint, in order. Ids may repeat.
std::vector<UTF8String> AlignmentRepresentationIds(IAssembly const& alignment,
                                                   ObjectRegistry const& registry);

/// Around a curve, the curves of a part, or an instance of either. None for anything else.
std::optional<AlignmentBox> ComputeObjectBoundingBox(IObject const* object, ObjectRegistry const& registry);

/// Around the alignment's children and representations, in its own coordinates.
std::optional<AlignmentBox> ComputeAlignmentBoundingBox(IAssembly const* alignment,
                                                        ObjectRegistry const& registry);

class AlignmentBoxes {
public:
    explicit AlignmentBoxes(ObjectRegistry const& registry) : registry_(registry) {}

    /// Keeps the box of an instance that is an alignment and has one. Any other instance is ignored.
    void RecordIfAlignment(IInstance const& instance, IObject const& child);

    /// The box of the innermost alignment on the path.
    std::optional<AlignmentBox> FindAlignmentBoundingBox(IdSet const& occurrencePath) const;

private:
    ObjectRegistry const& registry_;
    IdMap<AlignmentBox> boxes_;
};

} // namespace QMX
