// The properties that an object has through other objects: its relations, its groups and its type.
#include "toolkit/PropertyTranslator.h"

#include "host/AECSourceTypeUtils.h"
#include "host/PropertyDatabase.h"
#include "host/Structure.h"
#include "toolkit/DomainData.h"
#include "toolkit/PropertyNames.h"
#include "toolkit/PropertyRows.h"

namespace QMX {
namespace {

using ExporterUtil::AECDataOf;
using ExporterUtil::FindObject;
using PropertyNames::IsShown;
using PropertyNames::ShownName;

// An id of another kind is turned down before its text is looked up, and so is an object id that
// the registry does not hold.
bool IsRegisteredObject(ValueId const& id, ObjectRegistry const& registry)
{
    return id.IdType() == IdTypeEnum::Object && FindObject(registry, id.Value());
}

// An IFC type gets the fixed suffix whatever its own data says. Any other type is marked with its
// source type, and one without type data gets no suffix at all.
std::optional<UTF8String> TypeSuffix(IObject const& type, bool isIfc)
{
    if (isIfc)
        return "IFC TYPE";
    if (auto const* data = AECDataOf<IAECTypeObjectData>(&type))
        return data->SourceType();
    return std::nullopt;
}

// A listed set without a name shows up as an empty pair of quotes.
enum class UnnamedSets { Listed, LeftOut };

struct SetList {
    UTF8String names;
    /// Of the last "_attributes" set.
    UTF8String category;
};

// Sets named A and B with an "_attributes" set between them give `"A";"B"`. The "_attributes" set
// only fills in the category, and properties that are not sets are passed over before that test.
SetList ListSets(PropertyList const& properties, UnnamedSets unnamed)
{
    SetList list;
    for (IProperty const* property : properties) {
        if (!As<PropertySet>(property) ||
            PropertyNames::IsAttributesPropertySet(property, list.category, /*useSourceType=*/true))
            continue;
        if (ShownName(*property).IsEmpty() && unnamed == UnnamedSets::LeftOut)
            continue;
        list.names += list.names.IsEmpty() ? "\"" : ";\"";
        list.names += ToUTF8(ShownName(*property));
        list.names += "\"";
    }
    return list;
}

// A row needs both parts, so a list without a category is dropped even when it names sets.
void WriteSetList(pdb::PropertyTable* table, pdb::Id entityId, char const* attributeName, SetList const& list)
{
    if (!list.names.IsEmpty() && !list.category.IsEmpty())
        ExporterUtil::AddTextRow(table, entityId, {attributeName, list.category.CStr()}, list.names);
}

} // namespace

void PropertyTranslator::WriteRelationProperty(pdb::Id entityId, PropertyRelation const* relation,
                                               UTF8String const& category)
{
    // The provider is checked here once; WriteRelationAttributes uses it without asking again.
    if (!relation || !PropertyProviderOf(source_.universe) || !relation->RelatedObjectValueIdSet())
        return;
    ValueId const* const relating = relation->RelatingObjectValueId();
    bool const relatesObject = relating && relating->IdType() == IdTypeEnum::Object;
    // A relation may start from something other than an object and is then recorded with an empty
    // id. If it does start from an object, that object must be registered, or the whole relation
    // is skipped.
    if (!relating || (relatesObject && !FindObject(source_.objectRegistry, relating->Value())))
        return;
    // The level stays in scope until the attributes are written, because they go back through
    // WriteProperty and could lead to this relation again.
    Nesting::Level const level(nesting_, relation);
    if (!level)
        return;

    // Category "Walls" and relation "Voids" give "Walls Voids". The same text later serves as the
    // category of the relation's attributes, so the record gets a copy.
    UTF16String const fullName =
        category.IsEmpty() ? ShownName(*relation) : ToUTF16(category) + u" " + ShownName(*relation);
    RecordRelation({.name = fullName,
                    .entityId = entityId,
                    .relatingObjectId = relatesObject ? relating->Value() : UTF8String(),
                    .visible = IsShown(*relation)},
                   *relation->RelatedObjectValueIdSet());
    if (auto const* withAttributes = As<PropertyRelationWithAttributes>(relation))
        WriteRelationAttributes(entityId, *withAttributes, ToUTF8(fullName));
}

void PropertyTranslator::RecordRelation(RelationRecord record, ValueIdSet const& relatedIds)
{
    for (ValueId const& id : relatedIds) {
        if (IsRegisteredObject(id, source_.objectRegistry))
            record.relatedObjectIds.push_back(id.Value());
    }
    // This has to come before the record is moved away below. An opening that is already in the
    // map keeps its first element, since try_emplace does not overwrite.
    if (maps_.voidsRelations && AECSourceTypeUtils::IFC::Relationship::IsVoidsElement(record.name)) {
        for (UTF8String const& opening : record.relatedObjectIds)
            maps_.voidsRelations->try_emplace(opening, record.relatingObjectId);
    }
    // A relation with no registered related object is not stored, which keeps the record's list
    // from ever being empty.
    if (maps_.relations && !record.relatedObjectIds.empty())
        maps_.relations->push_back(std::move(record));
}

void PropertyTranslator::WriteRelationAttributes(pdb::Id entityId,
                                                 PropertyRelationWithAttributes const& relation,
                                                 UTF8String category)
{
    if (!relation.AttributeValueIdSet())
        return;
    // Only the category is set, so the attributes are written as not coming from an IFC source.
    PropertyPlace const place{std::move(category)};
    for (ValueId const& id : *relation.AttributeValueIdSet()) {
        if (id.IdType() == IdTypeEnum::Property)
            WriteProperty(entityId, PropertyProviderOf(source_.universe)->FindProperty(id.Value()), place);
    }
}

void PropertyTranslator::WriteGroupProperties(std::string_view objectId, pdb::Id entityId)
{
    auto const* const groupIds = maps_.groupsByObject ? FindIn(*maps_.groupsByObject, objectId) : nullptr;
    if (!groupIds)
        return;
    // The groups' properties are written like the object's own, with an empty category and without
    // the IFC mark.
    for (UTF8String const& groupId : *groupIds)
        WriteProperties(entityId, PropertiesOf(FindObject<IGroup>(source_.objectRegistry, groupId)));
}

void PropertyTranslator::WriteTypeObjectProperties(pdb::Id entityId, IAECObjectData const* data, bool isIfc)
{
    // No data, no type id, or an id that does not lead to a registered group each end the work
    // without a row.
    auto const typeId = data ? Ask(*data, &IAECObjectData::TypeObjectId) : std::nullopt;
    IGroup const* const type = typeId ? FindObject<IGroup>(source_.objectRegistry, *typeId) : nullptr;
    if (!type)
        return;

    PropertyList const properties = PropertiesOf(type);
    // The category stays empty here; WriteTypeName fills it in on its own copy for each property.
    PropertyPlace const place{.categorySuffix = TypeSuffix(*type, isIfc), .isIfc = isIfc};
    for (IProperty const* property : properties) {
        WriteProperty(entityId, property, place);
        WriteTypeName(entityId, *type, *property, place);
    }
    if (isIfc)
        WriteSetList(table_, entityId, "Type IfcPropertySetList", ListSets(properties, UnnamedSets::Listed));
}

// Adds a naming row beside an "_attributes" set, or beside another set of an IFC type that has
// type data. Other properties get none. The place is taken by value because its category is
// changed here.
void PropertyTranslator::WriteTypeName(pdb::Id entityId, IObject const& type, IProperty const& property,
                                       PropertyPlace place)
{
    // The place is captured by reference, so the category must be set before the call. The cell
    // only refers to the name and value, which is enough because the temporaries last until the
    // call returns.
    auto const write = [&](UTF16String const& name, IValue const& value) {
        DefineAttribute(entityId, {name, UTF8String::Empty(), &value, IsShown(property)}, place);
    };
    IAECTypeObjectData const* const data = AECDataOf<IAECTypeObjectData>(&type);
    // This test also puts the set's category into the place, which the "Name" row then uses.
    if (PropertyNames::IsAttributesPropertySet(&property, place.category, /*useSourceType=*/place.isIfc)) {
        write(u"Name", ValueWString(type.Name()));
    } else if (place.isIfc && data && As<PropertySet>(&property)) {
        place.category = ToUTF8(ShownName(property));
        write(u"Type Name", ValueWString(ToUTF16(data->SourceType())));
    }
}

void PropertyTranslator::WritePropertySetList(pdb::Id entityId, UTF8String const& category,
                                              UTF8String const& attributeName, PropertyList const& properties)
{
    SetList list = ListSets(properties, UnnamedSets::LeftOut);
    // A category from the caller wins over the one found in an "_attributes" set. If both are
    // empty, no row is written.
    if (!category.IsEmpty())
        list.category = category;
    WriteSetList(table_, entityId, attributeName.CStr(), list);
}

} // namespace QMX
