#pragma once

#include "conversion/NestingGuard.h"
#include "toolkit/IdMap.h"
#include "toolkit/ObjectRegistry.h"

#include <span>
#include <vector>

namespace QMX {

/// Finds every path from an object down to a body, through assemblies, parts, sets and instances.
/// An object that contains itself, or lies too deep, is reported and not entered.
class OccurrenceExpander {
public:
    /// Stands for one path.
    using Occurrence = std::size_t;

    OccurrenceExpander(UTF8String const& rootId, ObjectRegistry const& registry, FailureReporter& failures);

    /// Of an object that has no children, in the order in which their paths branched off.
    std::vector<Occurrence> OccurrencesOf(std::string_view id) const;

    /// The body's own transform, followed by those of the objects above it up to and including the root.
    Matrix3d PathTransform(Occurrence occurrence, Matrix3d const& ownTransform) const;

private:
    /// A container on a path. Paths share what they have in common.
    struct Step {
        IObject const* container;
        std::size_t outer;
    };
    static constexpr std::size_t kNoStep = -1;

    void Expand(UTF8String const& id);
    void Branch(Occurrence occurrence, IObject const& container, std::span<UTF8String const> childIds);

    ObjectRegistry const& registry_;
    NestingGuard nesting_;
    std::vector<Step> steps_;
    /// For each occurrence, the container of the object at its end.
    std::vector<std::size_t> lastSteps_;
    IdMap<std::vector<Occurrence>> endingAt_;
};

} // namespace QMX
