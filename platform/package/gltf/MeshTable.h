#pragma once

#include "package/gltf/MaterialTable.h"
#include "package/gltf/Numbering.h"
#include "package/io/JsonWriter.h"
#include "package/store/GeometryStore.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace zantrell::nimbrel::package::gltf {

/// A glTF mesh is a geometry in one material. The meshes of a geometry share its accessors, and every
/// accessor has a buffer view of the same number.
class MeshTable {
public:
    MeshTable(GeometryStore const& store, MaterialTable& materials) : store_(store), materials_(materials) {}

    std::uint32_t MeshOf(GeometryRecord const& geometry, std::uint32_t materialIndex);

    /// Writes the meshes that were asked for and a bare one for each other geometry, with their accessors,
    /// buffer views and buffers.
    void Write(JsonWriter& json);

private:
    /// A geometry's number, and a material index.
    using Mesh = std::pair<std::uint32_t, std::optional<std::uint32_t>>;

    void AddUnplacedGeometry();
    void WriteMeshes(JsonWriter& json);

    GeometryStore const& store_;
    MaterialTable& materials_;
    Numbering<Mesh> meshes_;
};

} // namespace zantrell::nimbrel::package::gltf
