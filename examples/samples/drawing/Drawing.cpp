/*
 * Fills one design with a floor plan, a model and a site plan; the two plans share a draftsman, so
 * its ids keep counting.
 */
#include "samples/Samples.h"
#include "samples/drawing/Bungalow.h"

namespace samples {

void DescribeDrawing(source::Design& design, QMX::KPXConsumerOptions& /*options*/)
{
    drawing::Draftsman draftsman(design);
    drawing::AddFloorPlan(draftsman);
    drawing::AddModel(design);
    drawing::AddSitePlan(draftsman);
}

} // namespace samples
