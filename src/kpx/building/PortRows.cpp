/*
 * Turns relations between ports and elements into property rows in two passes. WritePortConnection
 * and WriteElementPorts write id and name rows as the relations come in, and queue the records by
 * pointer. WriteDeferredProperties then goes through the queue and copies the properties of one
 * side to the entity of the other, along with the rows that connectionRows_ holds for the copied
 * object. It has to come after the other two, since a copy made earlier would lack connections
 * written later. Both passes number the ports of an element through portCounts_.
 */
#include "kpx/building/PortRows.h"

#include "host/AECSourceTypeUtils.h"
#include "host/Structure.h"
#include "kpx/building/CategoryRows.h"
#include "toolkit/DomainData.h"
#include "toolkit/PropertyNames.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {
namespace {

namespace IFC = AECSourceTypeUtils::IFC;

// Viewers match on this spelling.
constexpr char kConnectedTo[] = "Connencted To";
constexpr char kConnectedFrom[] = "Connencted From";
// Both passes use this category on a port: the first for the ports listed with it, the second for
// the properties of its element.
constexpr char kContainedIn[] = "Contained In";

/// The first goes without its number: "Port", "Port 2".
UTF8String NumberedAfterFirst(UTF8String const& text, std::size_t number)
{
    return number > 1 ? text + " " + std::to_string(number) : text;
}

// The number is part of the attribute, which keeps several ports apart within one category: the
// second port's id goes under "IfcElement HasPorts IfcGUID 2".
void AddHasPortRows(CategoryRows const& rows, IObject const& port, std::size_t number)
{
    rows.AddText(NumberedAfterFirst("IfcElement HasPorts IfcGUID", number).CStr(), port.Id());
    rows.AddUnlessEmpty(NumberedAfterFirst("IfcElement HasPorts Name", number).CStr(), port.Name());
}

// A set whose shown name holds the attributes marker goes straight into the category. Another one
// gets a category of its own: a set shown as "Flow" under "Port 2" goes to "Port 2 - Flow".
UTF8String CategoryOfSet(UTF8String const& category, PropertySet const& set)
{
    UTF8String const name = ToUTF8(PropertyNames::ShownName(set));
    return PropertyNames::AttributesMarkerIn(name) == std::string_view::npos ? category + " - " + name
                                                                             : category;
}

} // namespace

void PortRows::WritePortConnection(RelationRecord const& record)
{
    // Both this method and WriteConnectionDetails call front(), which needs at least one id.
    if (record.relatedObjectIds.empty())
        return;
    IObject const* const from = ends_.ObjectOf(record.relatingObjectId);
    IObject const* const to = ends_.ObjectOf(record.relatedObjectIds.front());
    if (!from || !to)
        return;

    WritePortRow(record.entityId, {"IfcPort ConnectedTo IfcGUID", to->Id()}, record.visible);
    WritePortRow(record.entityId, {"IfcPort ConnectedTo Name", ToUTF8(to->Name())}, record.visible);
    // A target without an entity only loses the reverse rows; the rows on the relation's entity
    // are already written.
    if (pdb::Id const entity = ends_.EntityOf(to->Id())) {
        WritePortRow(entity, {"IfcPort ConnectedFrom IfcGUID", from->Id()}, record.visible);
        WritePortRow(entity, {"IfcPort ConnectedFrom Name", ToUTF8(from->Name())}, record.visible);
    }
    // Queued only once both ends are found, because WriteConnectionDetails dereferences them
    // without a test.
    deferred_.push_back(&record);
}

// An empty value is neither written nor remembered. The attribute is kept as a bare pointer, so it
// must outlive this object, as the string literals passed here do.
void PortRows::WritePortRow(pdb::Id entity, ConnectionRow row, bool visible)
{
    if (row.value.IsEmpty())
        return;
    CategoryRows(table_, entity, kIfcAttributes, visible).AddText(row.attribute, row.value);
    // This moves the row away, so the table has to be written first.
    connectionRows_[entity].push_back(std::move(row));
}

// When nesting, the relating object is the element and the related ones are its ports. Otherwise
// the relating object is the one port, returned as a span of length 1, and the first related
// object is the element. The result refers into the record and must not outlive it.
PortRows::ElementAndPorts PortRows::SplitElementAndPorts(RelationRecord const& record)
{
    if (IFC::Relationship::IsNests(record.name))
        return {record.relatingObjectId, record.relatedObjectIds};
    return {record.relatedObjectIds.front(), {&record.relatingObjectId, 1}};
}

void PortRows::WriteElementPorts(RelationRecord const& record, UTF8String const& category)
{
    // Queued before the checks, so that the second pass also sees an element without an entity,
    // such as a type. WritePortDetails makes its own checks.
    deferred_.push_back(&record);
    auto const [elementId, portIds] = SplitElementAndPorts(record);
    IObject const* const element = ends_.ObjectOf(elementId);
    pdb::Id const elementEntity = ends_.EntityOf(elementId);
    if (!element || !elementEntity)
        return;

    for (std::size_t i = 0; i < portIds.size(); ++i) {
        IObject const* const port = ends_.ObjectOf(portIds[i]);
        IAECDomainData const* const data = ExporterUtil::AECDataOf(port);
        if (!data)
            continue;
        if (!IFC::IsPort(data->SourceType())) {
            links_.WriteRelatedIdRows(record, i, category);
            continue;
        }
        // The count goes up before the port's entity is looked up, so a port without one still
        // uses a number. It also runs on over further records of the same element.
        std::size_t const number = ++portCounts_[elementId];
        if (pdb::Id const portEntity = ends_.EntityOf(portIds[i]))
            WritePortOfElement({*element, elementEntity}, {*port, portEntity}, number, record);
    }
}

void PortRows::WritePortOfElement(End element, End port, std::size_t number, RelationRecord const& record)
{
    AddHasPortRows({table_, element.entity, kIfcAttributes, record.visible}, port.object, number);
    WriteSiblingPorts(record, port.entity);

    // The element's id and name go to the port itself and to the element's own category for this
    // port.
    CategoryRows const onBoth[] = {
        {table_, port.entity, kIfcAttributes, record.visible},
        {table_, element.entity, NumberedAfterFirst("Port", number), record.visible}};
    for (CategoryRows const& rows : onBoth)
        rows.AddText("IfcElement ContainedIn IfcGUID", element.object.Id());
    for (CategoryRows const& rows : onBoth)
        rows.AddUnlessEmpty("IfcElement ContainedIn Name", element.object.Name());
}

// The list includes the port itself. Numbers follow the position in the record, not portCounts_:
// if the second of three ids has no entity, the rows left are the bare ones and those ending in "
// 3".
void PortRows::WriteSiblingPorts(RelationRecord const& record, pdb::Id portEntity)
{
    CategoryRows const rows(table_, portEntity, kContainedIn, record.visible);
    std::size_t number = 0;
    for (UTF8String const& id : SplitElementAndPorts(record).portIds) {
        ++number;
        if (IObject const* const sibling = ends_.ObjectOf(id); sibling && ends_.EntityOf(id))
            AddHasPortRows(rows, *sibling, number);
    }
}

void PortRows::WriteDeferredProperties()
{
    // Numbering starts again so that the second pass reaches the same "Port" categories as the
    // first. Without this, the first port of an element with two would now become "Port 3".
    portCounts_.clear();
    for (RelationRecord const* record : deferred_) {
        if (IFC::Relationship::IsConnectsPorts(record->name))
            WriteConnectionDetails(*record);
        else
            WritePortDetails(*record);
    }
}

void PortRows::WriteConnectionDetails(RelationRecord const& record)
{
    IObject const& from = *ends_.ObjectOf(record.relatingObjectId);
    IObject const& to = *ends_.ObjectOf(record.relatedObjectIds.front());
    WriteConnectedObjectProperties(record.entityId, to, kConnectedTo);
    WriteConnectedObjectProperties(ends_.EntityOf(to.Id()), from, kConnectedFrom);
}

void PortRows::WritePortDetails(RelationRecord const& record)
{
    auto const [elementId, portIds] = SplitElementAndPorts(record);
    IObject const* const element = ends_.ObjectOf(elementId);
    if (!element)
        return;

    // A type has no entity. The ports that it nests are shown on the element that took the relation from it.
    pdb::Id const target =
        IFC::Relationship::IsNests(record.name) ? record.entityId : ends_.EntityOf(elementId);
    // The suffix keeps the ports of a type apart from the element's own on the same entity: "Port
    // 2" becomes "Port 2 (IFC Type)".
    char const* const suffix = As<IGroup>(element) ? " (IFC Type)" : "";
    for (UTF8String const& portId : portIds) {
        IObject const* const port = ends_.ObjectOf(portId);
        if (!port || !IFC::IsPort(ExporterUtil::SourceTypeOf(port)))
            continue;
        std::size_t const number = ++portCounts_[elementId];
        WriteConnectedObjectProperties(target, *port, NumberedAfterFirst("Port", number) + suffix);
        WriteConnectedObjectProperties(ends_.EntityOf(portId), *element, kContainedIn);
    }
}

void PortRows::WriteConnectedObjectProperties(pdb::Id entity, IObject const& object,
                                              UTF8String const& category)
{
    if (!entity)
        return;
    PropertyList const properties = translator_.PropertiesOf(&object);
    for (IProperty const* property : properties) {
        if (auto const* const set = As<PropertySet>(property))
            translator_.WritePropertySet(entity, set, {CategoryOfSet(category, *set)}, /*flatten=*/false);
    }
    translator_.WritePropertySetList(entity, category, "IfcPropertySetList", properties);

    CategoryRows const rows(table_, entity, category);
    rows.AddText("Name", object.Name());
    // These are the connections of the copied object, not of the entity written to. They are added
    // directly instead of through WritePortRow, so a copy is not remembered and copied again.
    if (auto const* const connections = FindIn(connectionRows_, ends_.EntityOf(object.Id()))) {
        for (ConnectionRow const& row : *connections)
            rows.AddText(row.attribute, row.value);
    }
}

} // namespace QMX
