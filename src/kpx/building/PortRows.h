#pragma once

#include "kpx/building/LinkRows.h"

#include <span>

namespace QMX {

class PropertyTranslator;

/// The rows that tie ports to their elements and to each other. In the end each side also shows the other's
/// properties, connections included, so these are copied once all connections are written.
/// The records must outlive this.
class PortRows {
public:
    PortRows(pdb::PropertyTable* table, PropertyTranslator& translator, RelationEnds ends, LinkRows& links)
        : table_(table), translator_(translator), ends_(ends), links_(links)
    {}

    void WritePortConnection(RelationRecord const& record);
    /// For a relation that nests, or connects a port to an element, and has related objects. What is nested
    /// without being a port is listed under the category.
    void WriteElementPorts(RelationRecord const& record, UTF8String const& category);

    /// Copies the properties for all the records above.
    void WriteDeferredProperties();

private:
    struct ElementAndPorts {
        UTF8String const& elementId;
        std::span<UTF8String const> portIds;
    };
    /// An object that has an entity.
    struct End {
        IObject const& object;
        pdb::Id entity;
    };
    struct ConnectionRow {
        char const* attribute;
        UTF8String value;
    };

    static ElementAndPorts SplitElementAndPorts(RelationRecord const& record);

    void WritePortRow(pdb::Id entity, ConnectionRow row, bool visible);
    void WritePortOfElement(End element, End port, std::size_t number, RelationRecord const& record);
    void WriteSiblingPorts(RelationRecord const& record, pdb::Id portEntity);

    void WriteConnectionDetails(RelationRecord const& record);
    void WritePortDetails(RelationRecord const& record);
    void WriteConnectedObjectProperties(pdb::Id entity, IObject const& object, UTF8String const& category);

    pdb::PropertyTable* table_;
    PropertyTranslator& translator_;
    RelationEnds ends_;
    LinkRows& links_;

    std::vector<RelationRecord const*> deferred_;
    std::unordered_map<pdb::Id, std::vector<ConnectionRow>> connectionRows_;
    IdMap<std::size_t> portCounts_;
};

} // namespace QMX
