/*
 * Looks up a type name, given directly or taken from an object's AEC data, in a list, ignoring the
 * case of the name but not of the list.
 */
#include "kpx/building/SpatialTypes.h"

#include "host/StringUtil.h"
#include "toolkit/DomainData.h"

#include <algorithm>

namespace QMX {

bool IsTypeAmong(std::string_view type, std::span<std::string_view const> typeNames)
{
    return std::find(typeNames.begin(), typeNames.end(), StringUtil::ToLower(type).View()) != typeNames.end();
}

bool HasAECTypeAmong(IObject const* object, std::span<std::string_view const> typeNames)
{
    IAECDomainData const* const data = ExporterUtil::AECDataOf(object);
    return data && IsTypeAmong(data->SourceType(), typeNames);
}

} // namespace QMX
