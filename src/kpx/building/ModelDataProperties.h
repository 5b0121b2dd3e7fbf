// What the properties of a storey or a grid say about it.
#pragma once

#include "toolkit/PropertySource.h"

#include <optional>
#include <vector>

namespace QMX {

/// One row of a grid's tables of axes.
struct AxisRecord {
    UTF8String tag;
    bool sameSense = true;
    UTF8String curveId;
};

struct ModelDataProperties {
    /// Finite, and in the unit in which the source gives it.
    std::optional<double> elevation;
    std::vector<AxisRecord> axes;
};

/// What is needed to read them. The two pointers may be null; without a parameter utility no property or
/// column is recognised.
struct ModelDataSource {
    ObjectRegistry const& registry;
    IPropertyProvider const& properties;
    IParameterUtility const* parameterUtility;
    EventManager const* eventManager;
};

ModelDataProperties ReadModelDataProperties(IObject const& object, ModelDataSource const& source);

} // namespace QMX
