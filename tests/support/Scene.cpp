/*
 * Loads a scene package into memory and answers lookups on it. The constructor settles on a
 * document, fills the members through a `SceneReader`, and may copy the package afterwards. The
 * lookups filter the one list of nodes and hand out pointers into it, so their results last no
 * longer than the `Scene`. Geometry has been moved into the world by then, and the shape methods
 * only regroup its positions by index.
 */
#include "support/Scene.h"

#include "support/SceneReader.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

namespace {

// A path that is no directory comes back unchecked, so a missing file shows up only when the
// reader opens it. In a folder the first ".gltf" met is taken, and directory order is unspecified.
fs::path FindDocument(fs::path const& path)
{
    if (!fs::is_directory(path))
        return path;
    for (fs::directory_entry const& entry : fs::directory_iterator(path)) {
        if (entry.path().extension() == ".gltf")
            return entry.path();
    }
    throw std::runtime_error("no glTF document in " + path.string());
}

void KeepForValidation(fs::path const& folder)
{
    char const* const kept = std::getenv("KPX_KEEP_SCENES");
    if (kept == nullptr)
        return;
    fs::create_directories(kept);
    std::string copy = fs::path(kept) / "scene-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `copy` names the new folder afterwards and loads
    // never share one.
    if (mkdtemp(copy.data()) == nullptr)
        throw std::runtime_error("cannot create " + copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
}

template <std::size_t Corners>
std::vector<std::array<Vec3, Corners>> Primitives(SceneNode const& node, SceneGeometry::Kind kind)
{
    if (!node.geometry || node.geometry->kind != kind)
        return {};
    SceneGeometry const& geometry = *node.geometry;
    std::vector<std::array<Vec3, Corners>> primitives(geometry.indices.size() / Corners);
    // The checked `at` refuses leftover indices: 7 indices for triangles make 7 / 3 = 2
    // primitives, and the last one asks for primitive 6 / 3 = 2, which throws.
    for (std::size_t i = 0; i < geometry.indices.size(); ++i)
        primitives.at(i / Corners)[i % Corners] = geometry.positions.at(geometry.indices[i]);
    return primitives;
}

template <class Test>
std::vector<SceneNode const*> Select(std::deque<SceneNode> const& nodes, Test const& test)
{
    std::vector<SceneNode const*> selected;
    for (SceneNode const& node : nodes) {
        if (test(node))
            selected.push_back(&node);
    }
    return selected;
}

// With `w` = 1 the translation in elements 12 to 14 counts, with 0 it drops out. The fourth row is
// not computed, so the transform must be affine.
Vec3 Apply(Transform const& transform, Vec3 const& v, double w)
{
    auto const& m = transform.elements;
    Vec3 result{};
    for (int row = 0; row < 3; ++row)
        result[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * w;
    return result;
}

} // namespace

Vec3 Transform::Point(Vec3 const& point) const
{
    return Apply(*this, point, 1);
}

Vec3 Transform::Direction(Vec3 const& direction) const
{
    auto const [x, y, z] = Apply(*this, direction, 0);
    // Takes out any scale: (0, 0, -1) doubled to (0, 0, -2) comes back as (0, 0, -1).
    double const length = std::hypot(x, y, z);
    return {x / length, y / length, z / length};
}

std::vector<Triangle> SceneNode::Triangles() const
{
    return Primitives<3>(*this, SceneGeometry::Kind::Triangles);
}

std::vector<Line> SceneNode::Lines() const
{
    return Primitives<2>(*this, SceneGeometry::Kind::Lines);
}

std::vector<Vec3> SceneNode::Points() const
{
    // Indices play no part here: each stored position is a point.
    return geometry && geometry->kind == SceneGeometry::Kind::Points ? geometry->positions
                                                                     : std::vector<Vec3>();
}

Scene::Scene(fs::path const& path) : document_(FindDocument(path))
{
    SceneReader const reader(document_);
    extras_ = reader.Extras();
    toViewer_ = reader.ToViewer();
    listedFiles_ = reader.ListedFiles();
    materials_ = reader.Materials();
    writtenMaterials_ = reader.WrittenMaterialCount();
    // The nodes keep pointers into `materials_`, which must therefore be complete by now and not
    // grow later.
    nodes_ = reader.Nodes(materials_);
    // Comes last, so a package that fails to load is not copied.
    KeepForValidation(document_.parent_path());
}

std::vector<SceneNode const*> Scene::NodesOf(std::int64_t dbId) const
{
    return Select(nodes_, [&](SceneNode const& node) { return node.dbId == dbId; });
}

std::vector<SceneNode const*> Scene::GeometryNodes() const
{
    return Select(nodes_, [](SceneNode const& node) { return node.geometry.has_value(); });
}

std::vector<SceneNode const*> Scene::GeometryNodes(std::string const& geometryName) const
{
    return Select(
        nodes_, [&](SceneNode const& node) { return node.geometry && node.geometry->name == geometryName; });
}

std::vector<SceneNode const*> Scene::CameraNodes() const
{
    return Select(nodes_, [](SceneNode const& node) { return node.camera.has_value(); });
}

SceneNode const* Scene::DefaultCamera() const
{
    for (SceneNode const* node : CameraNodes()) {
        // Compares the index of the node, not of its camera. Without a "defaultCamera" the value
        // is -1, which no node has.
        if (node->index == Metadata().value("defaultCamera", -1))
            return node;
    }
    return nullptr;
}

std::vector<SceneMaterial const*> Scene::Materials() const
{
    std::vector<SceneMaterial const*> written;
    // Relies on the variants standing behind the written materials in the document.
    for (std::size_t i = 0; i < writtenMaterials_; ++i)
        written.push_back(&materials_[i]);
    return written;
}

} // namespace support
