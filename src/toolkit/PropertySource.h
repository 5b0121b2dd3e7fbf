// Where properties, and the things that they refer to, are looked up.
#pragma once

#include "host/Properties.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/RenderStyleMaterial.h"

#include <vector>

namespace QMX {

class EventManager;
class IParameterUtility;
class IPropertyProvider;
class IUniverse;

using PropertyList = std::vector<IProperty const*>;

/// All borrowed. The pointers may be null.
struct PropertySource {
    ObjectRegistry const& objectRegistry;
    RenderStyleNameMap const& renderStyleNames;
    IUniverse const* universe = nullptr;
    EventManager const* eventManager = nullptr;
    IParameterUtility const* parameterUtility = nullptr;
};

/// Null without a universe, or when it has none.
IPropertyProvider const* PropertyProviderOf(IUniverse const* universe);

/// The properties of those ids that the universe knows, in their order.
PropertyList ResolveProperties(IUniverse const* universe, IdSet const& ids);
PropertyList ResolveProperties(IUniverse const* universe, ValueIdSet const& ids);

} // namespace QMX
