/*
 * Default answers for the optional queries of objects and units: each reports NotSpecified and
 * leaves its output argument untouched, so callers must test the answer before reading it.
 */
#include "host/Object.h"

namespace QMX {

IsValueSpecifiedEnum IObject::ExtensionDataByTypeId(std::string_view, ExtensionDataContent&) const
{
    return IsValueSpecifiedEnum::NotSpecified;
}

IsValueSpecifiedEnum IObject::ChangeKey(SnapshotVersionEnum, UTF8String&) const
{
    return IsValueSpecifiedEnum::NotSpecified;
}

IsValueSpecifiedEnum IUnit::LengthUnit(UnitTypeEnum&) const
{
    return IsValueSpecifiedEnum::NotSpecified;
}

IsValueSpecifiedEnum IUnit::DisplayLengthUnit(UnitTypeEnum&) const
{
    return IsValueSpecifiedEnum::NotSpecified;
}

} // namespace QMX
