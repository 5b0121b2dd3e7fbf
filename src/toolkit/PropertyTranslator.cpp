// Single properties, tables and sets. Relations, groups and types are in PropertyTranslatorLinks.cpp.
#include "toolkit/PropertyTranslator.h"

#include "host/AECSourceTypeUtils.h"
#include "host/ParameterUtility.h"
#include "toolkit/PropertyNames.h"
#include "toolkit/PropertyRows.h"

namespace QMX {
namespace {

using ExporterUtil::AddTextRow;
using ExporterUtil::FlagsOf;
using PropertyNames::IsShown;
using PropertyNames::ShownName;

// Category "Walls" with the suffix "Type" gives "Walls (Type)"; without a suffix the category
// comes back as it is.
UTF8String SuffixedCategory(PropertyPlace const& place)
{
    return place.categorySuffix ? place.category + " (" + *place.categorySuffix + ")" : place.category;
}

// The answer refers into `place`, which must outlive it.
UTF8String const& PlainCategory(PropertyPlace const& place)
{
    return place.category.IsEmpty() && place.parentName ? *place.parentName : place.category;
}

// A table's cells take any suffix there is. Elsewhere an IFC place keeps "IFC Attributes" bare,
// while the same category outside IFC is suffixed.
bool TakesSuffix(PropertyPlace const& place, bool isInTable)
{
    return place.categorySuffix &&
           (isInTable || !place.isIfc || !PropertyNames::IsAttributesCategory(place.category));
}

bool IsIfcAttributesSet(std::string_view setName, PropertyPlace const& place)
{
    return place.isIfc && PropertyNames::AttributesMarkerIn(setName) != std::string_view::npos;
}

// An inherited category wins, so nested members stay where the outer place put them. Otherwise the
// set's own name serves, except that an IFC set such as "IfcWallType_Attributes" without a source
// type gives "IFC Type Attributes".
UTF8String MemberCategory(PropertySet const& set, UTF8String const& setName, PropertyPlace const& place)
{
    if (!place.category.IsEmpty())
        return place.category;
    if (!IsIfcAttributesSet(setName, place))
        return setName;
    return PropertyNames::AttributesCategoryOf(set.SourceType(), setName,
                                               PropertyNames::AttributesMarkerIn(setName));
}

} // namespace

// `onRowsLost` runs for a container that is refused for its depth, but not for one that is refused
// because it is open already.
PropertyTranslator::PropertyTranslator(pdb::PropertyTable* table, PropertySource const& source,
                                       RelationMaps maps, std::function<void()> onRowsLost)
    : table_(table), source_(source), maps_(maps), values_(table, source), nesting_(std::move(onRowsLost))
{}

PropertyList PropertyTranslator::PropertiesOf(IObject const* object) const
{
    return object ? ResolveProperties(object->Properties()) : PropertyList();
}

PropertyList PropertyTranslator::ResolveProperties(IdSet const& ids) const
{
    // The qualification is needed: the member of the same name hides the free function.
    return QMX::ResolveProperties(source_.universe, ids);
}

void PropertyTranslator::WriteProperties(pdb::Id entityId, PropertyList const& properties, bool isIfc)
{
    // The place starts without a parent name, which makes WriteSingle ask for a group name and
    // keeps top-level sets from being flattened.
    PropertyPlace const place{.isIfc = isIfc};
    for (IProperty const* property : properties)
        WriteProperty(entityId, property, place);
}

// The order of the tests matters: a complex is also passed on as a PropertySet, so testing for
// sets first could bypass WritePropertyComplex and lose the usage name. A set under a named parent
// is flattened into a reference row and a category of its own.
void PropertyTranslator::WriteProperty(pdb::Id entityId, IProperty const* property,
                                       PropertyPlace const& place)
{
    if (auto const* single = As<PropertySingle>(property))
        WriteSingle(entityId, *single, place);
    else if (auto const* table = As<PropertyTable>(property))
        WriteTable(entityId, *table, place);
    else if (auto const* complex = As<PropertyComplex>(property))
        WritePropertyComplex(entityId, complex, place);
    else if (auto const* set = As<PropertySet>(property))
        WritePropertySet(entityId, set, place, /*flatten=*/place.parentName && !place.parentName->IsEmpty());
    else
        WriteRelationProperty(entityId, As<PropertyRelation>(property), place.category);
}

void PropertyTranslator::WriteSingle(pdb::Id entityId, PropertySingle const& single,
                                     PropertyPlace const& place)
{
    Cell const cell{ShownName(single), single.TypeId(), single.Value(), IsShown(single)};
    // Only a single without a parent looks for its group. The group then acts as the parent name,
    // so with an empty category and no suffix it becomes the category, and AttributeName may cut
    // it from the front of the name.
    if (!place.parentName && source_.parameterUtility) {
        UTF16String group = ToUTF16(cell.typeId);
        if (IsSpecified(source_.parameterUtility->GroupName(source_.eventManager, cell.typeId, group))) {
            DefineAttribute(entityId, cell,
                            {place.category, place.categorySuffix, ToUTF8(group), place.isIfc});
            return;
        }
    }
    DefineAttribute(entityId, cell, place);
}

void PropertyTranslator::WriteTable(pdb::Id entityId, PropertyTable const& table, PropertyPlace const& place)
{
    // The table's name replaces the category of the place, and without a parent name the column
    // names keep their prefixes.
    PropertyPlace const inTable{ToUTF8(table.TableName()), place.categorySuffix, std::nullopt, place.isIfc};
    bool const visible = IsShown(table);
    for (std::size_t column = 0; column < table.ColumnCount(); ++column) {
        UTF16String const& name = table.NameAt(column);
        UTF8String const typeId = table.TypeId().IsEmpty() ? ToUTF8(name) : table.TypeId();
        // Every cell of a column goes out under the same name: two columns of three rows make six
        // calls, three for each name. Cells without a value are dropped by DefineAttribute.
        for (std::size_t row = 0; row < table.RowCount(); ++row)
            DefineAttribute(entityId, {name, typeId, table.ValueAt(row, column), visible, /*isInTable=*/true},
                            inTable);
    }
}

void PropertyTranslator::DefineAttribute(pdb::Id entityId, Cell const& cell, PropertyPlace const& place)
{
    if (!cell.value)
        return;
    if (As<PropertySingle>(cell.value) || As<PropertyTable>(cell.value)) {
        // WriteProperty does not enter singles and tables in `nesting_`, so this level is what
        // ends a chain of values that leads back to itself. The parent name and the IFC flag are
        // not handed on.
        if (Nesting::Level const level{nesting_, cell.value})
            WriteProperty(entityId, As<IProperty>(cell.value), {place.category, place.categorySuffix});
        return;
    }

    UTF8String const name = AttributeName(cell, place);
    // An empty `suffixed` means that no suffix applies; a suffixed category always holds at least
    // the brackets. Both strings are locals or parts of `place`, because the attribute only points
    // to their characters.
    UTF8String const suffixed = TakesSuffix(place, cell.isInTable) ? SuffixedCategory(place) : UTF8String();
    UTF8String const& category = suffixed.IsEmpty() ? PlainCategory(place) : suffixed;
    values_.WriteValue(entityId, cell.value,
                       {.name = name.CStr(), .category = category.CStr(), .flags = FlagsOf(cell.visible)},
                       place.isIfc);
}

UTF8String PropertyTranslator::AttributeName(Cell const& cell, PropertyPlace const& place) const
{
    UTF8String name;
    if (source_.parameterUtility && !cell.typeId.IsEmpty()) {
        // Starts as the cell's own name, which therefore remains if the lookup leaves it
        // untouched.
        UTF16String renamed = cell.name;
        source_.parameterUtility->ParameterName(source_.eventManager, cell.typeId, /*localized=*/true,
                                                renamed);
        name = ToUTF8(renamed);
    } else {
        name = ToUTF8(cell.name);
    }

    if (place.parentName) {
        std::string_view const stripped = PropertyNames::StripClassPrefix(name, *place.parentName, ".");
        // The stripped view is either the whole name or a shorter tail of it, so comparing sizes
        // is enough: "IfcWall.Name" under "IfcWall" shrinks from 12 to 4.
        if (stripped.size() != name.Size())
            name = stripped;
    }
    return name;
}

void PropertyTranslator::WritePropertySet(pdb::Id entityId, PropertySet const* set,
                                          PropertyPlace const& place, bool flatten)
{
    // The level has to be a named local, so that the set stays open while its members are written.
    // A set that contains itself is skipped inside, yet can be written again later beside the
    // first.
    Nesting::Level const level(nesting_, set);
    if (set && level)
        WriteSetContent(entityId, *set, place, flatten);
}

void PropertyTranslator::WritePropertyComplex(pdb::Id entityId, PropertyComplex const* complex,
                                              PropertyPlace const& place)
{
    Nesting::Level const level(nesting_, complex);
    if (!complex || !level)
        return;

    // The row goes under the complex's id, the category that WriteNestedSet gives to the members.
    if (!complex->UsageName().IsEmpty()) {
        // Viewers match on the trailing blank.
        AddTextRow(
            table_, entityId,
            {.name = "Usage Name ", .category = complex->Id().CStr(), .flags = FlagsOf(IsShown(*complex))},
            complex->UsageName());
    }
    WriteSetContent(entityId, *complex, place, /*flatten=*/true);
}

void PropertyTranslator::WriteSetContent(pdb::Id entityId, PropertySet const& set, PropertyPlace const& place,
                                         bool flatten)
{
    // The special sets come before `flatten`, so an angle or a colour becomes a value of its own
    // even inside another set.
    IPropertyProvider const* const provider = PropertyProviderOf(source_.universe);
    if (!provider || !set.PropertyValueIdSet())
        return;

    UTF8String const setName = ToUTF8(ShownName(set));
    if (PropertyNames::IsCompoundAngleSet(setName)) {
        values_.WriteCompoundAngle(entityId, *set.PropertyValueIdSet(),
                                   {setName.CStr(), SuffixedCategory(place).CStr()});
    } else if (AECSourceTypeUtils::IFC::IsColourRgb(set.SourceType())) {
        // A colour without a text writes no row, and its category takes no suffix.
        if (auto const text = PropertyValueWriter::ColourRgbText(set, provider))
            AddTextRow(table_, entityId, {setName.CStr(), place.category.CStr()}, *text);
    } else if (flatten) {
        WriteNestedSet(entityId, set, setName, place);
    } else {
        // The set's name becomes the parent name: members lose a matching class prefix, singles
        // skip the group lookup, and inner sets are flattened if the name is not empty.
        PropertyPlace const inSet{MemberCategory(set, setName, place), place.categorySuffix, setName,
                                  place.isIfc};
        for (IProperty const* member : QMX::ResolveProperties(source_.universe, *set.PropertyValueIdSet()))
            WriteProperty(entityId, member, inSet);
    }
}

// Links the set by its id: "Layers" with id "42" in category "Walls" writes the row Layers =
// "Ref_ID: 42" under "Walls", and its direct single members under "42", or "42 (Type)" with the
// suffix "Type".
void PropertyTranslator::WriteNestedSet(pdb::Id entityId, PropertySet const& set, UTF8String const& setName,
                                        PropertyPlace const& place)
{
    // Resolved before the reference row is written, so that no row refers to a set without known
    // members.
    PropertyList const members = QMX::ResolveProperties(source_.universe, *set.PropertyValueIdSet());
    if (members.empty())
        return;

    UTF16String name = ShownName(set);
    if (source_.parameterUtility && !set.TypeId().IsEmpty())
        source_.parameterUtility->PropertySetName(source_.eventManager, set.TypeId(), name);
    UTF8String const category = IsIfcAttributesSet(setName, place) ? place.category : SuffixedCategory(place);
    AddTextRow(table_, entityId, {ToUTF8(name).CStr(), category.CStr()}, "Ref_ID: " + set.Id());

    // The parent is the shown name, not the one that the parameter utility may have put in `name`.
    // The IFC flag is not handed on, so the rules for IFC places end here.
    PropertyPlace const inSet{set.Id(), place.categorySuffix, setName};
    for (IProperty const* member : members)
        WriteProperty(entityId, member, inSet);
}

} // namespace QMX
