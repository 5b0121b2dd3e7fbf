/*
 * Chooses the concrete exporter by kind: `Scene` gets a `KPXExporter`, which alone receives the
 * parameter utility, and any other kind an `RHZExporter`.
 */
#include "consumer/CreateExporter.h"

#include "kpx/KPXExporter.h"
#include "sheet2d/RHZExporter.h"

namespace QMX {

std::unique_ptr<HBNExporter> CreateExporter(ExporterKind kind, ConsumerContext& context,
                                            IParameterUtility const* parameterUtility)
{
    if (kind == ExporterKind::Scene)
        return std::make_unique<KPXExporter>(context, parameterUtility);

    return std::make_unique<RHZExporter>(context);
}

} // namespace QMX
