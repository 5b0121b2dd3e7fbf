/*
 * Writes the top-level members of a glTF document in one pass over the contents. Nodes ask the
 * mesh table for numbers, and the meshes ask the material table in turn, so each has to be written
 * before the table that it fills.
 */
#include "package/gltf/Document.h"

#include "package/gltf/Cameras.h"
#include "package/gltf/Extras.h"
#include "package/gltf/MaterialTable.h"
#include "package/gltf/MeshTable.h"
#include "package/gltf/NodeWriter.h"
#include "package/gltf/Units.h"

namespace zantrell::nimbrel::package::gltf {

void WriteDocument(JsonWriter& json, Contents const& contents)
{
    json.Key("asset").BeginObject().Member("version", "2.0").Member("generator", "HBNPackage").EndObject();

    // Each table is filled by the one written before it.
    double const metresPerUnit = MetresPerUnit(contents.metadata.getDistanceUnit().str());
    MaterialTable materials(contents.materials);
    MeshTable meshes(contents.geometry, materials);
    NodeWriter nodes(json, contents, meshes, metresPerUnit);
    nodes.Write();
    meshes.Write(json);
    materials.Write(json);
    WriteCameras(json, contents.cameras, metresPerUnit);
    WriteExtras(json, contents);

    // Both flags are set while the nodes and materials are written, so the list can only be built
    // here. glTF allows no empty array, hence the check.
    std::vector<char const*> extensions;
    if (nodes.UsesVisibility())
        extensions.push_back(kVisibilityExtension);
    if (materials.UsesTextureTransform())
        extensions.push_back(kTextureTransformExtension);
    if (!extensions.empty())
        json.Member("extensionsUsed", extensions);
}

} // namespace zantrell::nimbrel::package::gltf
