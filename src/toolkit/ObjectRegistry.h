// Turns the ids by which the host's objects name one another back into objects.
#pragma once

#include "host/Object.h"

namespace QMX {

using ObjectRegistry = ObjectMap;

namespace ExporterUtil {

/// The first object of an id stays. Null is ignored.
inline void RegisterObject(IObject* object, ObjectRegistry& registry)
{
    if (object)
        registry.try_emplace(object->Id(), object);
}

inline IObject* FindObject(ObjectRegistry const& registry, std::string_view id)
{
    auto const found = registry.find(id);
    return found != registry.end() ? found->second : nullptr;
}

/// `FindObject<IGroup>(registry, id)` is null also for an object of another kind.
template <class Interface>
Interface* FindObject(ObjectRegistry const& registry, std::string_view id)
{
    return As<Interface>(FindObject(registry, id));
}

} // namespace ExporterUtil
} // namespace QMX
