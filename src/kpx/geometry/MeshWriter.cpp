/*
 * Turns one polygon mesh into package geometries: one for each group of polygons the split
 * returns, or one for the whole mesh when it returns none. Write gathers the mesh arrays and
 * texture scales once into members, and each call of ProcessPolygonMesh then reads them while it
 * rebuilds the shared buffers for its own part. The body's record is inserted first, and the
 * geometry records are appended to it as the parts are written.
 */
#include "kpx/geometry/MeshWriter.h"

#include "kpx/geometry/BodyDescription.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/geometry/MeshEncoding.h"
#include "kpx/materials/MaterialLibrary.h"

#include "conversion/ConsumerContext.h"
#include "conversion/ReadOnly.h"
#include "extension_data/Origin.h"
#include "host/Appearance.h"
#include "toolkit/ObjectIds.h"
#include "toolkit/PropertySource.h"
#include "toolkit/Transforms.h"

#include <algorithm>

namespace QMX {

namespace {

/// The first of several that are equally large.
PolygonList const& LargestPart(SplitMap const& parts)
{
    // The result is dereferenced unchecked, so the map must not be empty; Write returns early when
    // it is. With sizes 5, 9 and 9 the second part is chosen.
    return std::ranges::max_element(parts, {}, [](auto const& part) { return part.second.size(); })->second;
}

bool IsFromDefaultConfiguration(IObject const& body)
{
    // A body without this extension data counts as not from the default configuration.
    auto const data = ReadExtensionData<ConfigurationExtensionData::ConfigurationChildExtensionData>(body);
    return data && data->IsFromDefaultConfiguration();
}

IdSet MaterialDataIdsOf(IPolygonMesh const& mesh, ObjectRegistry const& registry)
{
    IdSet ids;
    for (UTF8String const& id : mesh.Materials()) {
        // An id that the registry does not resolve to a material, or whose material has no data,
        // is left out.
        IMaterial const* const material = ExporterUtil::FindObject<IMaterial>(registry, id);
        if (material && material->MaterialData())
            ids.AddWithoutUniquenessCheck(id);
    }
    return ids;
}

double ScalingOf(Matrix3d const* matrix)
{
    // Without a matrix, or with one that yields no transform, the factor is 1 and the coordinates
    // stay as they are.
    std::optional<Transf> const transf = matrix ? matrix->QMXTransf() : std::nullopt;
    return transf ? transf->Scaling() : 1.0;
}

} // namespace

void MeshWriter::Write(IPolygonMesh const& mesh)
{
    IdSet const materialStyles = MaterialStylesOf(mesh, context_.objectRegistry);
    SplitMap const parts = SplitMeshByStyleSet(mesh, mesh.Styles(), materialStyles);
    GatherMeshArrays(mesh, arrays_);
    SetUVScales(mesh);

    UTF8String const name = bodies_.GeometryNameOf(&mesh);
    std::vector<KPXGeometryRecord>& geometries =
        bodies_.Insert(mesh.Id(), DescribeMesh(mesh, name)).geometries;
    if (parts.empty()) {
        geometries.push_back(ProcessPolygonMesh(mesh, {name, WholeMeshGroup(mesh.Styles(), materialStyles)}));
        return;
    }

    // This refers to the list inside the map, and the loop compares addresses with it. So exactly
    // one part gets the edges, even when two are equally large. The loop must bind its polygons by
    // reference, since a copy would never match.
    PolygonList const& edgePart = LargestPart(parts);
    geometries.reserve(parts.size());
    std::uint64_t index = 0;
    for (auto const& [group, polygons] : parts)
        geometries.push_back(ProcessPolygonMesh(
            mesh, {ExporterUtil::SplitPartName(name, index++), group, &polygons, &polygons == &edgePart}));
}

KPXGeometryRecord MeshWriter::ProcessPolygonMesh(IPolygonMesh const& mesh, Part part)
{
    // The buffers are shared by all parts, so each part must be encoded before the next one is
    // built.
    buffers_.BuildMeshBuffers(arrays_, part.polygons, part.writeEdges);
    auto const bounds = EncodeMeshPart(part.name, arrays_, buffers_, uvScales_, part.writeEdges, stream_);
    WrittenMaterial const material = WriteMaterial(mesh, part.group);
    // The name is moved only here, after the encoder has used it.
    return {std::move(part.name), material.key, material.index, bounds, part.group.level};
}

WrittenMaterial MeshWriter::WriteMaterial(IPolygonMesh const& mesh, KPXMaterialGroup const& group)
{
    // Only this branch takes the further ids into account. Otherwise a group with ids 7 and 9 is
    // written under 7 alone.
    if (group.ids.Size() >= 2 && materials_.HasDecalTextures())
        return materials_.GetMaterialIndex(group.ids, mesh);
    // The level is tested first, so the ids are not read for a group that has no material.
    std::string_view const key =
        group.level == MaterialLevel::None ? kDefaultColorKey : group.ids.First().View();
    return materials_.WriteMaterial(key, IsSingleSided(mesh));
}

KPXBodyRecord MeshWriter::DescribeMesh(IPolygonMesh const& mesh, std::string_view name) const
{
    KPXBodyRecord record = DescribeBody(mesh, GeometryKind::Mesh, name, context_);
    record.singleSided = IsSingleSided(mesh);
    record.properties = ResolveProperties(context_.universe, mesh.Properties());
    record.fromDefaultConfiguration = IsFromDefaultConfiguration(mesh);
    record.materialDataIds = MaterialDataIdsOf(mesh, context_.objectRegistry);
    return record;
}

bool MeshWriter::IsSingleSided(IPolygonMesh const& mesh) const
{
    // A reflecting transform turns the winding of the triangles around, so such a mesh is written
    // as double-sided.
    return mesh.IsSingleSided() && !ReadOnly::TessellationSettings(*context_.options)->UseQMXBrep() &&
           !ExporterUtil::IsReflection(mesh.Transform());
}

/// A ready-made material measures its textures in lengths, so its coordinates grow with the mesh.
void MeshWriter::SetUVScales(IPolygonMesh const& mesh)
{
    // Every channel needs an entry, because the loop below assigns by channel number. With three
    // sets, of which only number 1 is listed, and a scaling of 2.5, the result is 1, 2.5, 1.
    uvScales_.assign(mesh.TextureCoordinateSets().size(), 1.0);
    for (std::uint32_t const channel : TrobelStyledChannels(mesh))
        uvScales_[channel] = ScalingOf(mesh.Transform());
}

std::vector<std::uint32_t> MeshWriter::TrobelStyledChannels(IPolygonMesh const& mesh) const
{
    std::vector<std::uint32_t> channels;
    std::span<TextureCoordinateSet const> const sets = mesh.TextureCoordinateSets();
    for (std::uint32_t number = 0; number < sets.size(); ++number) {
        IdSet const& styleIds = sets[number].styleIds;
        // Only the first style decides. The set's own number is kept, not a count of matches, as
        // the caller uses it as an index.
        if (!styleIds.IsEmpty() && context_.trobelMaterialStyleIds.contains(styleIds.First()))
            channels.push_back(number);
    }
    return channels;
}

} // namespace QMX
