#pragma once

#include "conversion/HBNExporter.h"

#include <memory>

namespace QMX {

class IParameterUtility;
struct ConsumerContext;

enum class ExporterKind { Scene, Sheet };

/// Opens the context's next package. Throws `GeneralException` when its folder cannot be made.
/// The parameter utility may be null.
std::unique_ptr<HBNExporter> CreateExporter(ExporterKind kind, ConsumerContext& context,
                                            IParameterUtility const* parameterUtility);

} // namespace QMX
