// The walk over a sheet that finds what there is to draw.
#pragma once

#include "conversion/NestingGuard.h"
#include "extension_data/Dgn.h"
#include "host/Geometry.h"
#include "sheet2d/ExtentBuilder.h"
#include "sheet2d/Occurrences.h"
#include "sheet2d/SheetPlacement.h"

#include <unordered_set>

namespace QMX {

/// Empty for a null root. An object that contains itself, or lies too deep, is reported and not entered.
SheetContent CollectOccurrences(IObject const* root, UnitTypeEnum unit, ObjectRegistry const& registry,
                                FailureReporter& failures);

/// Passes over ids that are not registered, and drawables without a display priority.
class OccurrencePathBuilder final : public ObjectVisitor {
public:
    OccurrencePathBuilder(ObjectRegistry const& registry, UnitTypeEnum unit, FailureReporter& failures,
                          SheetContent& content);

    using ObjectVisitor::Visit;
    void Visit(IAnnotationCallout const& callout) override;
    void Visit(IPointCloud const& cloud) override;
    void Visit(IPolygonMesh const& mesh) override;
    void Visit(ICurve const& curve) override;
    void Visit(IPoint const& point) override;
    void Visit(IInstance const& instance) override;
    void Visit(IAssembly const& assembly) override;
    void Visit(IFile const& file) override;
    void Visit(IPart const& part) override;
    void Visit(IGeometricSet const& set) override;

private:
    using Segments = DGNCurveMergeExtensionData::DGNCurveSegments;
    class Placed;

    /// False when the container cannot be entered.
    bool VisitChildren(IObject const& container, IdSet const& childIds);

    void RecordWholeOrSegments(IGeometry const& body);
    void RecordDrawable(IGeometry const& body);
    void RecordSegments(IGeometry const& body, Segments const& segments);
    void Record(IObject const& object, std::int64_t priority, std::optional<ElementRange> elements = {},
                IdSet const& propertyIds = {});

    /// What is added to the priorities of a callout or a segmented body: nothing the first time it is met.
    std::int64_t NoteSighting(IObject const& object);

    ObjectRegistry const& registry_;
    UnitTypeEnum unit_;
    OccurrenceMap& occurrences_;
    ExtentBuilder extent_;
    NestingGuard nesting_;

    IdSet path_;
    /// The identity, and the accumulated transform of each placed object that the walk is in.
    std::vector<Matrix3d> transformStack_{Matrix3d()};
    std::unordered_set<IObject const*> seenObjects_;
    /// The highest priority on the sheet when the last part was entered.
    std::int64_t basePriority_ = 0;
};

} // namespace QMX
