#include "consumer/CreateExporter.h"

#include "kpx/KPXExporter.h"

namespace QMX {
namespace {

/// Stands where an exporter is not built yet, and writes nothing.
class MissingExporter final : public HBNExporter {};

} // namespace

std::unique_ptr<HBNExporter> CreateExporter(ExporterKind kind, ConsumerContext& context,
                                            IParameterUtility const* parameterUtility)
{
    if (kind == ExporterKind::Scene)
        return std::make_unique<KPXExporter>(context, parameterUtility);

    return std::make_unique<MissingExporter>();
}

} // namespace QMX
