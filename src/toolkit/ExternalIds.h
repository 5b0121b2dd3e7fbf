// The ids by which a viewer knows the occurrences of a design.
//
// Whether the design is an IFC model is decided once for the whole process, by the first object examined,
// and the count of each IFC id's uses is never reset either. None of this is locked.
#pragma once

#include "pdb/Id.h"
#include "toolkit/ObjectRegistry.h"

#include <optional>

namespace pdb {
class PropertyTable;
}

namespace QMX {

class EventManager;

namespace ExporterUtil {

/// Null answers false and decides nothing.
bool IsIFCObject(IObject const* object);

/// Whether external ids follow the IFC rule. While that is open, the registered object with this Base64 id
/// settles it; an unknown id answers false and settles nothing, and so does a null registry.
bool IsIFCObjectId(ObjectRegistry const* registry, std::string_view encodedId);

/// The override, else the host's text for the path.
bool ExternalIdOf(IdSet const& path, EventManager const* eventManager, UTF8String& externalId,
                  std::optional<UTF8String> const& override = std::nullopt);

/// Finds or adds the entity of an occurrence. `entityId` is left alone when there is no table or the path
/// gives no external id.
///
/// With a registry and an IFC model, the external id is the path's last id whatever the override, and its
/// n-th repetition has n appended: each call then gives a new entity.
bool RegisterExternalId(IdSet const& path, EventManager const* eventManager, pdb::Id& entityId,
                        pdb::PropertyTable* table, std::optional<UTF8String> const& override = std::nullopt,
                        ObjectRegistry const* registry = nullptr);

} // namespace ExporterUtil
} // namespace QMX
