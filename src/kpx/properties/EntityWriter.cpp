/*
 * Describes the nodes of the tree in the property table. A node first gets its entity from
 * RegisterEntity, and the other methods then hang rows on that id: names, parent links, flags,
 * component data, layers and properties. An id of 0 means that there is no entity, and the methods
 * for names, components and file properties return on it. Material rows are left to MaterialRows,
 * and resolving and writing properties to the translator.
 */
#include "kpx/properties/EntityWriter.h"

#include "host/StringUtil.h"
#include "kpx/materials/MaterialRows.h"
#include "kpx/properties/DefaultNames.h"
#include "kpx/properties/FileProperties.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/PropertyRows.h"
#include "toolkit/PropertyTranslator.h"
#include "toolkit/StandardAttributes.h"

namespace QMX {
namespace {

/// "c" for "a/b/c.d". A name without a folder keeps what looks like an extension.
UTF8String NameFromFilePath(std::u16string_view name)
{
    // "part.1" stays whole, since the dot may belong to the name; "a/part.1" is taken for a file
    // and gives "part".
    if (StringUtil::ExtractBranchPath(name).IsEmpty())
        return ToUTF8(name);
    return ToUTF8(StringUtil::ExtractFileNameNoExtension(name));
}

UTF8String ShownText(EntityNames const& names)
{
    // The placeholder is returned as it is and never cut like a path. With the kind "instance" it
    // reads "instance_name_undefined".
    if (names.displayName.empty())
        return UndefinedName(names.kindWord);
    return names.nameFromFilePath ? NameFromFilePath(names.displayName) : ToUTF8(names.displayName);
}

} // namespace

EntityWriter::EntityWriter(pdb::PropertyTable* table, PropertyTranslator& translator,
                           MaterialRows& materialRows, ObjectRegistry const& registry,
                           LayerMaps const& layers, EventManager const* eventManager)
    : table_(table), translator_(translator), materialRows_(materialRows), registry_(registry),
      layers_(layers), eventManager_(eventManager)
{}

pdb::Id EntityWriter::RegisterEntity(IdSet const& databasePath, std::optional<UTF8String> const& externalId)
{
    // Starts at 0, so that a registration that sets no id is seen by the caller as a failure.
    pdb::Id entity = 0;
    ExporterUtil::RegisterExternalId(databasePath, eventManager_, entity, table_, externalId, &registry_);
    return entity;
}

void EntityWriter::WriteEntityNames(pdb::Id entity, EntityNames const& names)
{
    if (!table_ || entity == 0)
        return;

    // Both name rows point to this one value, so the text is looked up or added just once.
    pdb::Id const text = ExporterUtil::GetOrAddTextValue(table_, ShownText(names));
    table_->AddPropertyRow(entity, table_->FindAttribute(pdb::NameAttributeDef), text);
    pdb::Id const name = table_->GetOrAddAttribute({"Name"});
    table_->AddPropertyRow(entity, name, text);
    // A root has no parent and so gets no links. An optional tells this apart from any id.
    if (names.parent)
        WriteParentLinks(entity, *names.parent);
    materialRows_.WriteMaterialProperties(entity, names.materialKeys);
}

void EntityWriter::WriteParentLinks(pdb::Id entity, pdb::Id parent)
{
    // A node that repeats an id of its path has its parent's entity, and a viewer would follow the link for
    // ever.
    if (entity == parent)
        return;
    // The link is stored in both directions, so that a reader can go up from the child or down
    // from the parent. Both rows have to be written together.
    ExporterUtil::AddRow(table_, entity, pdb::ParentAttributeDef, sdb::Value::Int64(parent));
    ExporterUtil::AddRow(table_, parent, pdb::ChildAttributeDef, sdb::Value::Int64(entity));
}

void EntityWriter::WriteNodeFlags(pdb::Id entity, NodeFlags flags)
{
    // The enum's number is what gets stored, 3 for a collection and 4 for a leaf, so renumbering
    // the enum changes the data.
    ExporterUtil::AddIntegerRow(table_, entity, pdb::NodeFlagsAttributeDef, static_cast<std::int64_t>(flags));
}

void EntityWriter::WriteDocumentProperties(pdb::Id entity, UTF8String const& schemaName,
                                           UTF8String const& schemaVersion)
{
    if (table_)
        table_->AddDocumentProperties(entity, schemaName.CStr(), schemaVersion.CStr());
}

void EntityWriter::WriteComponentProperties(pdb::Id entity, IStyledObject const& component)
{
    if (!table_ || entity == 0)
        return;

    // Here the name is always cut like a path. If nothing is left there is no row, and no
    // placeholder takes its place.
    if (UTF8String const name = NameFromFilePath(component.Name()); !name.IsEmpty())
        ExporterUtil::AddTextRow(table_, entity, {"Component Name"}, name);
    // Only the first style counts, as one row. The attribute is added only once there is a style,
    // so a component without one doesn't bring it into the table.
    if (IdSet const& styles = component.Styles(); !styles.IsEmpty()) {
        pdb::Id const appearance = table_->GetOrAddAttribute({"Component Appearance"});
        materialRows_.WriteMaterialProperty(entity, appearance, styles.First());
    }
}

void EntityWriter::WriteFileProperties(pdb::Id entity, IFileProperties const* properties)
{
    if (entity != 0 && properties)
        WriteFilePropertyRows(table_, entity, *properties);
}

void EntityWriter::WriteObjectLayer(pdb::Id entity, std::string_view objectId)
{
    ExporterUtil::WriteObjectLayerProperty(objectId, entity, layers_, table_);
}

void EntityWriter::WriteLayer(pdb::Id entity, LayerInfo const& layer)
{
    ExporterUtil::WriteLayerProperty(layer, entity, table_);
}

PropertyList EntityWriter::GetProperties(IdSet const& propertyIds) const
{
    return translator_.ResolveProperties(propertyIds);
}

PropertyList EntityWriter::GetObjectProperties(IObject const* object) const
{
    return translator_.PropertiesOf(object);
}

void EntityWriter::WriteProperties(pdb::Id entity, IdSet const& propertyIds)
{
    // The ids are resolved to properties first, so ids that are unknown are gone before anything
    // is written.
    translator_.WriteProperties(entity, GetProperties(propertyIds));
}

} // namespace QMX
