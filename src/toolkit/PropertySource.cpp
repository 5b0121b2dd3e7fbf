/*
 * Looks up properties by id through the universe's provider; both kinds of id set share one loop
 * and differ only in how an id yields its text.
 */
#include "toolkit/PropertySource.h"

#include "host/PropertyDatabase.h"
#include "host/Universe.h"

namespace QMX {
namespace {

// Ids that the provider does not know are skipped, so the list can be shorter than `ids` and its
// positions need not match. The pointers are borrowed. Without a provider the list is empty, just
// as when no id is known.
template <class Ids, class TextOf>
PropertyList Resolve(IUniverse const* universe, Ids const& ids, TextOf textOf)
{
    IPropertyProvider const* const provider = PropertyProviderOf(universe);
    if (!provider)
        return {};

    PropertyList properties;
    properties.reserve(ids.Size());
    for (auto const& id : ids) {
        if (IProperty const* const property = provider->FindProperty(textOf(id)))
            properties.push_back(property);
    }
    return properties;
}

} // namespace

IPropertyProvider const* PropertyProviderOf(IUniverse const* universe)
{
    return universe ? universe->PropertyProvider() : nullptr;
}

PropertyList ResolveProperties(IUniverse const* universe, IdSet const& ids)
{
    return Resolve(universe, ids, [](UTF8String const& id) { return id.View(); });
}

PropertyList ResolveProperties(IUniverse const* universe, ValueIdSet const& ids)
{
    return Resolve(universe, ids, [](ValueId const& id) { return id.Value().View(); });
}

} // namespace QMX
