// Turns the host's properties into rows of a property table.
#pragma once

#include "toolkit/Nesting.h"
#include "toolkit/PropertyValueWriter.h"
#include "toolkit/RelationRecord.h"

namespace QMX {

class IAECObjectData;

/// Where a property stands. The default is a property of the object itself.
struct PropertyPlace {
    /// When empty, a set's members go under the set's name.
    UTF8String category;
    /// Follows the category in parentheses.
    std::optional<UTF8String> categorySuffix;
    /// The set or group that the property is in.
    std::optional<UTF8String> parentName;
    /// Whether the object comes from an IFC source; false also where that is not known.
    bool isIfc = false;
};

/// Null properties and ids that cannot be resolved are skipped. A property that contains itself is not
/// entered again, and nothing is entered below `Nesting::kMaxDepth` levels.
class PropertyTranslator {
public:
    /// Without a table no row is written. `onRowsLost` is called for each property that lies too deep.
    PropertyTranslator(pdb::PropertyTable* table, PropertySource const& source, RelationMaps maps = {},
                       std::function<void()> onRowsLost = {});

    PropertyList PropertiesOf(IObject const* object) const;
    PropertyList ResolveProperties(IdSet const& ids) const;

    /// An object's own properties, with an empty category.
    void WriteProperties(pdb::Id entityId, PropertyList const& properties, bool isIfc = false);

    void WriteProperty(pdb::Id entityId, IProperty const* property, PropertyPlace const& place = {});

    /// With `flatten` the set becomes one "Ref_ID: " row, and its members go under its id as their category.
    void WritePropertySet(pdb::Id entityId, PropertySet const* set, PropertyPlace const& place, bool flatten);
    void WritePropertyComplex(pdb::Id entityId, PropertyComplex const* complex, PropertyPlace const& place);

    /// Records the relation for the 3D exporter, and writes its attributes.
    void WriteRelationProperty(pdb::Id entityId, PropertyRelation const* relation,
                               UTF8String const& category);

    /// The properties that an object has through the groups that it is in, and through its type.
    void WriteGroupProperties(std::string_view objectId, pdb::Id entityId);
    void WriteTypeObjectProperties(pdb::Id entityId, IAECObjectData const* data, bool isIfc);

    /// One row that names the sets among the properties: `"A";"B"`. An "_attributes" set is not named; the
    /// last one gives the category when that is empty.
    void WritePropertySetList(pdb::Id entityId, UTF8String const& category, UTF8String const& attributeName,
                              PropertyList const& properties);

private:
    /// A value before it has its final name and category.
    struct Cell {
        UTF16String const& name;
        UTF8String const& typeId;
        IValue const* value;
        bool visible;
        bool isInTable = false;
    };

    void WriteSingle(pdb::Id entityId, PropertySingle const& single, PropertyPlace const& place);
    void WriteTable(pdb::Id entityId, PropertyTable const& table, PropertyPlace const& place);
    void DefineAttribute(pdb::Id entityId, Cell const& cell, PropertyPlace const& place);
    UTF8String AttributeName(Cell const& cell, PropertyPlace const& place) const;

    void WriteSetContent(pdb::Id entityId, PropertySet const& set, PropertyPlace const& place, bool flatten);
    void WriteNestedSet(pdb::Id entityId, PropertySet const& set, UTF8String const& setName,
                        PropertyPlace const& place);

    void RecordRelation(RelationRecord record, ValueIdSet const& relatedIds);
    void WriteRelationAttributes(pdb::Id entityId, PropertyRelationWithAttributes const& relation,
                                 UTF8String category);

    void WriteTypeName(pdb::Id entityId, IObject const& type, IProperty const& property, PropertyPlace place);

    pdb::PropertyTable* table_;
    PropertySource source_;
    RelationMaps maps_;
    PropertyValueWriter values_;
    Nesting nesting_;
};

} // namespace QMX
