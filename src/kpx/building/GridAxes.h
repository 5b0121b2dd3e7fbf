#pragma once

#include "kpx/building/GridAxis.h"
#include "kpx/building/GridRecords.h"
#include "kpx/building/ModelDataProperties.h"

#include <map>

namespace QMX {

class FailureReporter;

using GridAxesByTag = std::map<UTF8String, std::vector<GridAxis>>;

/// Every axis has segments. Those of one tag that match in plan, as on storey above storey, become one axis
/// whose box spans them all.
GridAxesByTag CollectGridAxes(std::vector<GridRecord> const& grids, ModelDataSource const& source,
                              FailureReporter& failures);

} // namespace QMX
