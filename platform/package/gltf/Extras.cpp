/*
 * Copies metadata, assets, textures, viewpoints and override sets into one JSON object. The
 * metadata becomes an object keyed by property name, the rest become arrays of small objects.
 * Apart from WriteMetadata, the helpers write bare members and rely on the caller to open and
 * close the object around them.
 */
#include "package/gltf/Extras.h"

#include "package/gltf/Uri.h"

namespace zantrell::nimbrel::package::gltf {

namespace {

// Visitor for the value of a property. The non-template overload wins for an array of numbers and
// unwraps it; every other alternative goes to the writer as it is.
struct MetadataValueWriter {
    JsonWriter& json;

    void operator()(NumberPropertyArray const& array) const { json.Value(array.getValues()); }
    void operator()(auto const& value) const { json.Value(value); }
};

void WriteMetadata(JsonWriter& json, Metadata const& metadata)
{
    json.Key("metadata").BeginObject();
    // The key is written while the visitor is built, so the value that the visit writes lands
    // behind it.
    for (auto const& [name, value] : metadata.getProperties())
        std::visit(MetadataValueWriter{json.Key(name)}, value);
    json.EndObject();
}

void WriteAsset(JsonWriter& json, AssetRecord const& asset)
{
    AssetEntry const& entry = asset.entry;
    json.Member("id", entry.id).Member("uri", ToUri(entry.uri.str())).Member("type", entry.type);
    json.Member("shared", asset.shared).MemberIfSet("description", entry.description);
    // The stored values are compared, before ToUri converts one of them. An absent "file" means
    // that the two are equal.
    if (entry.file != entry.uri)
        json.Member("file", entry.file);
    if (entry.size > 0)
        json.Member("size", entry.size);
    if (entry.uncompressedSize > 0)
        json.Member("uncompressedSize", entry.uncompressedSize);
}

void WriteViewpoint(JsonWriter& json, ViewpointDefinition const& viewpoint)
{
    json.MemberIfSet("camera", viewpoint.getCameraDefinition());
    json.MemberIfSet("overrideSet", viewpoint.getOverrideSet());
    json.Member("renderMode", static_cast<int>(viewpoint.getRenderMode()));
    json.Member("primitiveDisplayFlags", static_cast<int>(viewpoint.getPrimitiveDisplayFlags()));
}

void WriteOverrideSet(JsonWriter& json, OverrideSet const& set)
{
    // An unset value leaves the member out, which keeps it apart from flags that are set to 0.
    if (set.defaultFlags)
        json.Member("defaultFlags", static_cast<int>(*set.defaultFlags));
    json.Objects("materials", set.materials, [&](OverrideSet::MaterialOverride const& entry) {
        json.Member("dbId", entry.databaseId).Member("material", entry.materialName);
    });
    json.Objects("flags", set.flags, [&](OverrideSet::FlagOverride const& entry) {
        json.Member("dbId", entry.databaseId).Member("flags", static_cast<int>(entry.flags));
    });
}

} // namespace

void WriteExtras(JsonWriter& json, Contents const& contents)
{
    json.Key("extras").BeginObject();
    WriteMetadata(json, contents.metadata);
    json.Objects("assets", contents.assets, [&](auto const& asset) { WriteAsset(json, asset); });
    // Lists the textures of the whole store, while glTF's "images" holds only those that a written
    // material shows as its diffuse map.
    json.Objects("textures", contents.materials.Textures(),
                 [&](auto const& texture) { WriteTextureEntry(json, texture); });
    json.Objects("viewpoints", contents.viewpoints, [&](auto const& view) { WriteViewpoint(json, view); });
    json.Objects("viewpointTree", contents.viewpointTree, [&](INamedItemNode::Leaf const& leaf) {
        json.Member("name", leaf.name).Member("uuid", leaf.uuid.toString()).Member("viewpoint", leaf.index);
    });
    json.Objects("overrideSets", contents.overrideSets,
                 [&](auto const& set) { WriteOverrideSet(json, set); });
    json.EndObject();
}

void WriteTextureEntry(JsonWriter& json, TextureRecord const& texture)
{
    json.Member("name", texture.name).Member("uri", ToUri(texture.file));
}

} // namespace zantrell::nimbrel::package::gltf
