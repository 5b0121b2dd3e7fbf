/*
 * Finds an object's children by trying its possible types in turn, and recognises alignment curves
 * by a configuration's type and name together.
 */
#include "toolkit/Structure.h"

namespace QMX::ExporterUtil {

std::span<UTF8String const> ChildIdsOf(IObject const* object)
{
    // The span points at the id inside the instance, so the object must outlive it.
    if (auto const* const instance = As<IInstance>(object))
        return {&instance->ChildId(), 1};
    if (auto const* const model = As<IModel>(object))
        return model->ChildIds();
    if (auto const* const set = As<IGeometricSet>(object))
        return set->ChildIds();
    return {};
}

bool IsAlignmentConfiguration(IConfig const& config)
{
    std::optional<ConfigTypeEnum> const type = Ask(config, &IConfig::Type);
    return (type == ConfigTypeEnum::Axis && config.Name() == u"Axis|Curve3D") ||
           (type == ConfigTypeEnum::FootPrint && config.Name() == u"FootPrint|Curve2D");
}

} // namespace QMX::ExporterUtil
