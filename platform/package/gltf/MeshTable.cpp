/*
 * Writes the meshes and the accessors, buffer views and buffers beneath them. Nodes first ask
 * MeshOf for numbers; Write then adds a mesh for each geometry left over and emits everything.
 * Accessor numbers are not stored but follow from walking the drawables and their sections in one
 * fixed order, which WriteArrays, FirstAccessors and WriteSections must all keep to. Writing the
 * meshes asks the material table for variants, so that table has to be written later.
 */
#include "package/gltf/MeshTable.h"

namespace zantrell::nimbrel::package::gltf {

namespace {

using Geometries = std::vector<GeometryStore::NamedRecord const*>;

enum class BufferTarget { Vertices = 34962, Indices = 34963 };

// glTF wants a leading underscore on names that it does not define, hence "_UVW_". Indices are no
// attribute and give an empty name, so callers leave them out.
std::string AttributeName(Section const& section)
{
    switch (section.kind) {
    case Section::Kind::Positions: return "POSITION";
    case Section::Kind::Normals: return "NORMAL";
    case Section::Kind::UVs: return "TEXCOORD_" + std::to_string(section.set);
    case Section::Kind::UVWs: return "_UVW_" + std::to_string(section.set);
    case Section::Kind::Colors: return "COLOR_0";
    case Section::Kind::Indices: break;
    }
    return {};
}

// The accessor passed in is the geometry's first. With positions, normals and indices from 4 on,
// POSITION is 4, NORMAL 5 and the indices 6. The index section must come last, as the count passes
// over it without a step.
void WriteArrays(JsonWriter& json, GeometryRecord const& geometry, std::size_t accessor)
{
    json.Key("attributes").BeginObject();
    for (Section const& section : geometry.Sections()) {
        if (section.kind != Section::Kind::Indices)
            json.Member(AttributeName(section), accessor++);
    }
    json.EndObject();
    if (geometry.indexCount > 0)
        json.Member("indices", accessor);
}

void WritePrimitiveExtras(JsonWriter& json, GeometryRecord const& geometry)
{
    if (geometry.primitive == Primitive::Triangles && geometry.topologyBytes == 0)
        return;

    json.Key("extras").BeginObject();
    if (geometry.primitive != Primitive::Triangles)
        json.Member(geometry.primitive == Primitive::Lines ? "lineWidth" : "pointSize", geometry.widthOrSize);
    if (geometry.topologyBytes > 0) {
        json.Key("topology").BeginObject().Member("buffer", geometry.pack);
        json.Member("byteOffset", geometry.TopologyOffset()).Member("byteLength", geometry.topologyBytes);
        json.EndObject();
    }
    json.EndObject();
}

void WriteAccessor(JsonWriter& json, GeometryRecord const& geometry, Section const& section, std::size_t view)
{
    constexpr char const* kTypes[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
    json.Member("bufferView", view).Member("componentType", static_cast<int>(section.component));
    json.Member("count", section.count).Member("type", kTypes[section.width - 1]);
    // glTF requires the bounds on positions and leaves them optional elsewhere.
    if (section.kind == Section::Kind::Positions)
        json.Member("min", geometry.min).Member("max", geometry.max);
}

void WriteBufferView(JsonWriter& json, GeometryRecord const& geometry, Section const& section, std::size_t)
{
    bool const holdsIndices = section.kind == Section::Kind::Indices;
    json.Member("buffer", geometry.pack)
        .Member("byteOffset", section.offset)
        .Member("byteLength", section.bytes);
    json.Member("target", static_cast<int>(holdsIndices ? BufferTarget::Indices : BufferTarget::Vertices));
}

// Both uses count the sections in the same way, which lets WriteAccessor give its own number as
// that of its buffer view.
template <class WriteMembers>
void WriteSections(JsonWriter& json, char const* key, Geometries const& geometries, WriteMembers writeMembers)
{
    std::size_t number = 0;
    json.Key(key).BeginArray();
    for (GeometryStore::NamedRecord const* geometry : geometries) {
        for (Section const& section : geometry->second.Sections()) {
            writeMembers(json.BeginObject(), geometry->second, section, number++);
            json.EndObject();
        }
    }
    json.EndArray();
}

// Running totals of the sections: geometries with 3 and 2 sections give 0, 3, 5. The last entry is
// the total and starts no geometry.
std::vector<std::size_t> FirstAccessors(Geometries const& geometries)
{
    std::vector<std::size_t> firsts{0};
    for (GeometryStore::NamedRecord const* geometry : geometries)
        firsts.push_back(firsts.back() + geometry->second.Sections().size());
    return firsts;
}

} // namespace

std::uint32_t MeshTable::MeshOf(GeometryRecord const& geometry, std::uint32_t materialIndex)
{
    return meshes_.Of({geometry.number, materialIndex});
}

void MeshTable::Write(JsonWriter& json)
{
    if (!store_.Drawables().empty()) {
        AddUnplacedGeometry();
        WriteMeshes(json);
        WriteSections(json, "accessors", store_.Drawables(), WriteAccessor);
        WriteSections(json, "bufferViews", store_.Drawables(), WriteBufferView);
    }
    // Outside the check above, so packs are listed even when nothing is drawable. Geometry refers
    // to a pack by its place in this array.
    json.ObjectsIfAny("buffers", store_.Packs().All(), [&](PackFiles::Pack const& pack) {
        json.Member("uri", pack.name).Member("byteLength", pack.bytes);
    });
}

// The placed meshes are all marked before any is added. New ones go to the end, so the numbers
// already written into nodes stay right.
void MeshTable::AddUnplacedGeometry()
{
    std::vector<bool> isPlaced(store_.Drawables().size());
    for (Mesh const& mesh : meshes_.Keys())
        isPlaced[mesh.first] = true;
    for (std::uint32_t number = 0; number < isPlaced.size(); ++number) {
        if (!isPlaced[number])
            meshes_.Of({number, std::nullopt});
    }
}

void MeshTable::WriteMeshes(JsonWriter& json)
{
    std::vector<std::size_t> const firstAccessors = FirstAccessors(store_.Drawables());
    json.Objects("meshes", meshes_.Keys(), [&](Mesh const& mesh) {
        auto const& [name, geometry] = *store_.Drawables()[mesh.first];
        json.Member("name", name).Key("primitives").BeginArray().BeginObject();
        WriteArrays(json, geometry, firstAccessors[mesh.first]);
        // Triangles are glTF's default mode, so only the other kinds are written.
        if (geometry.primitive != Primitive::Triangles)
            json.Member("mode", static_cast<int>(geometry.primitive));
        // A leftover mesh has no material index, and an index that names no material leaves the
        // member out as well.
        if (mesh.second)
            json.MemberIfSet("material", materials_.MaterialFor(geometry, *mesh.second));
        WritePrimitiveExtras(json, geometry);
        json.EndObject().EndArray();
    });
}

} // namespace zantrell::nimbrel::package::gltf
