/*
 * Turns recorded grids into axes in document coordinates, grouped by tag. For each grid the axis
 * records come from its properties, and an expander finds where each record's curve occurs below
 * the grid's child. Each occurrence is collected into segments and a box, then merged with an axis
 * of the same tag that matches in plan.
 */
#include "kpx/building/GridAxes.h"

#include "host/Assertion.h"
#include "host/Structure.h"
#include "kpx/building/AECGridAxisCollector.h"
#include "kpx/building/OccurrenceExpander.h"
#include "toolkit/Transforms.h"

#include <algorithm>

namespace QMX {
namespace {

using KPXConsumerExtensionData::TopologyGeometry;

void MergeInto(std::vector<GridAxis>& axes, GridAxis axis)
{
    auto const twin = std::find_if(axes.begin(), axes.end(),
                                   [&](GridAxis const& other) { return other.segments == axis.segments; });
    if (twin == axes.end()) {
        // Boxes at heights 0 and 3 merge into one from 0 to 3. A box without points must stay out,
        // since its corners lie at the far limits and would stretch the twin's box across the
        // whole range.
        axes.push_back(std::move(axis));
    } else if (axis.box.IsValid()) {
        twin->box.Extend(axis.box.min);
        twin->box.Extend(axis.box.max);
    }
}

void AddOccurrences(AxisRecord const& record, ICurve const& curve, GridRecord const& grid,
                    OccurrenceExpander const& contents, GridAxesByTag& axes)
{
    // The exact shapes know arcs, which the curve itself has only as polylines.
    auto const topology = ReadExtensionData<TopologyGeometry>(curve);
    Matrix3d const own = topology ? topology->Transform() : ExporterUtil::OrIdentity(curve.Transform());
    for (OccurrenceExpander::Occurrence const occurrence : contents.OccurrencesOf(record.curveId)) {
        // The transforms run from the inside out: the curve's own, the path within the grid, then
        // the one the grid gathered while climbing. A collector is used up by Collect, so each
        // occurrence gets a new one.
        AECGridAxisCollector collector(
            TransformUtil::ConcatenateTransforms(contents.PathTransform(occurrence, own), grid.transform),
            record.sameSense);
        GridAxis axis =
            topology ? std::move(collector).Collect(*topology) : std::move(collector).Collect(curve);
        // The tag's entry is first created here, so a tag whose curves yield no segments does not
        // appear at all.
        if (!axis.segments.empty())
            MergeInto(axes[record.tag], std::move(axis));
    }
}

} // namespace

GridAxesByTag CollectGridAxes(std::vector<GridRecord> const& grids, ModelDataSource const& source,
                              FailureReporter& failures)
{
    GridAxesByTag axes;
    for (GridRecord const& grid : grids) {
        OccurrenceExpander const contents(grid.grid->ChildId(), source.registry, failures);
        for (AxisRecord const& record : ReadModelDataProperties(*grid.grid, source).axes) {
            if (contents.OccurrencesOf(record.curveId).empty())
                AssertionHook();
            else if (ICurve const* const curve =
                         ExporterUtil::FindObject<ICurve>(source.registry, record.curveId))
                AddOccurrences(record, *curve, grid, contents, axes);
        }
    }
    return axes;
}

} // namespace QMX
