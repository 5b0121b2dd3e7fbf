#include "consumer/CreateExporter.h"

namespace QMX {
namespace {

/// Stands where an exporter is not built yet, and writes nothing.
class MissingExporter final : public HBNExporter {};

} // namespace

std::unique_ptr<HBNExporter> CreateExporter(ExporterKind kind, [[maybe_unused]] ConsumerContext& context,
                                            [[maybe_unused]] IParameterUtility const* parameterUtility)
{
    if (kind == ExporterKind::Scene)
        return std::make_unique<MissingExporter>();

    return std::make_unique<MissingExporter>();
}

} // namespace QMX
