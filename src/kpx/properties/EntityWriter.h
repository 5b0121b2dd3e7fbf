#pragma once

#include "pdb/Id.h"
#include "toolkit/Layers.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/PropertySource.h"

#include <optional>

namespace pdb {
class PropertyTable;
}

namespace QMX {

class IFileProperties;
class MaterialRows;
class PropertyTranslator;

/// Tells a viewer how to treat a node of the tree.
enum class NodeFlags : std::int64_t { Collection = 3, Leaf = 4 };

/// How an entity is named and linked into the tree. Everything is borrowed for the call.
struct EntityNames {
    std::u16string_view displayName;
    /// Such as "instance". With "_name_undefined" it stands in for an empty display name.
    std::string_view kindWord;
    IdSet const& materialKeys = IdSet::Empty();
    /// None for a root.
    std::optional<pdb::Id> parent;
    /// Whether a display name that has a folder is cut to its file name without the extension.
    bool nameFromFilePath = false;
};

/// Gives the nodes of the tree their entities, and writes the rows that describe them.
/// Without a table there are no entities, and nothing is written.
class EntityWriter {
public:
    /// The table and the event manager may be null.
    EntityWriter(pdb::PropertyTable* table, PropertyTranslator& translator, MaterialRows& materialRows,
                 ObjectRegistry const& registry, LayerMaps const& layers, EventManager const* eventManager);

    /// Finds or adds the entity of a database path; 0 on failure.
    pdb::Id RegisterEntity(IdSet const& databasePath,
                           std::optional<UTF8String> const& externalId = std::nullopt);

    /// The two name rows, the links to and from the parent, and the material rows.
    void WriteEntityNames(pdb::Id entity, EntityNames const& names);
    void WriteNodeFlags(pdb::Id entity, NodeFlags flags);
    /// Marks the entity as the document's.
    void WriteDocumentProperties(pdb::Id entity, UTF8String const& schemaName,
                                 UTF8String const& schemaVersion);

    /// The name and the first style of an assembly or part, on the entity of its node.
    void WriteComponentProperties(pdb::Id entity, IStyledObject const& component);
    /// Null writes nothing.
    void WriteFileProperties(pdb::Id entity, IFileProperties const* properties);

    void WriteObjectLayer(pdb::Id entity, std::string_view objectId);
    void WriteLayer(pdb::Id entity, LayerInfo const& layer);

    /// Ids that the universe does not know are skipped.
    PropertyList GetProperties(IdSet const& propertyIds) const;
    /// Empty for null.
    PropertyList GetObjectProperties(IObject const* object) const;
    /// As properties of the entity itself, from a source that is not IFC.
    void WriteProperties(pdb::Id entity, IdSet const& propertyIds);

private:
    void WriteParentLinks(pdb::Id entity, pdb::Id parent);

    pdb::PropertyTable* table_;
    PropertyTranslator& translator_;
    MaterialRows& materialRows_;
    ObjectRegistry const& registry_;
    LayerMaps const& layers_;
    EventManager const* eventManager_;
};

} // namespace QMX
