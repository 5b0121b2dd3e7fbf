#pragma once

#include "kpx/properties/PendingLists.h"
#include "pdb/PropertyTable.h"

namespace QMX {

class ReferenceResolver;

/// A text is copied.
sdb::Value AttributeValueToValue(KPXConsumerExtensionData::AttributeValue const& value);

/// Reads the attributes that a source attaches as extension data. Definitions and values enter the property
/// table at once; the rows are left to the resolver.
class ExtensionAttributes {
public:
    /// Without a table nothing is read.
    ExtensionAttributes(pdb::PropertyTable* table, ReferenceResolver& resolver)
        : table_(table), resolver_(resolver)
    {}

    /// The object's attribute values, associative objects and references.
    void ProcessExtensionData(IObject const& object);

    /// The definitions, which the document's root file carries.
    void ProcessAttributeDefinitions(IObject const& file);

private:
    /// What becomes of a list at an entry that cannot be read.
    enum class OnUnreadable { Skip, Stop };

    template <class Source>
    void RegisterAttributeValues(PendingKey key, Source const& source, OnUnreadable onUnreadable);
    void WriteAttributeValue(KPXConsumerExtensionData::AttributeValue const& value,
                             std::vector<AttributeValueRecord>& list);
    void
    RegisterAssociativeObjects(UTF8String const& ownerId,
                               KPXConsumerExtensionData::ExtendedAssociativeObjectsExtensionData const& data);
    /// False, with nothing added, for an object without an id.
    bool ProcessExtendedAssociativeObject(KPXConsumerExtensionData::ExtendedAssociativeObject const& object,
                                          std::vector<AssociativeObjectRecord>& list,
                                          std::string_view ownerId);

    pdb::PropertyTable* table_;
    ReferenceResolver& resolver_;
};

} // namespace QMX
