// What an object of a building model says about itself. Every function accepts null.
#pragma once

#include "host/AECDomainData.h"

namespace QMX::ExporterUtil {

/// Null when the object has no domain data of that kind.
template <class Data = IAECDomainData>
Data const* AECDataOf(IObject const* object)
{
    return object ? As<Data>(object->DomainData()) : nullptr;
}

/// Such as "IfcWall"; empty when the object has no domain data of that kind.
template <class Data = IAECDomainData>
UTF8String const& SourceTypeOf(IObject const* object)
{
    Data const* const data = AECDataOf<Data>(object);
    return data ? data->SourceType() : UTF8String::Empty();
}

/// One of `AECDomainDataTypeIds`; empty when the object has no domain data of that kind.
template <class Data = IAECDomainData>
std::string_view AECTypeIdOf(IObject const* object)
{
    Data const* const data = AECDataOf<Data>(object);
    return data ? data->TypeId() : std::string_view();
}

} // namespace QMX::ExporterUtil
