// A scene package as tinygltf reads it, which shares no code with the writer.
//
// "World" is the space of the instance tree's root: the model's own axes and unit. `Scene::ToViewer` leads on
// to what a viewer shows.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

using Vec2 = std::array<double, 2>;
using Vec3 = std::array<double, 3>;
using Vec4 = std::array<double, 4>;
using Line = std::array<Vec3, 2>;
using Triangle = std::array<Vec3, 3>;

/// Column by column; acts on column vectors.
struct Transform {
    std::array<double, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Vec3 Point(Vec3 const& point) const;
    /// Of length 1.
    Vec3 Direction(Vec3 const& direction) const;
};

struct SceneMaterial {
    std::string id; ///< The name that it was written under: its index in decimal.
    std::string name;
    /// With the opacity last. White under a texture, and for geometry with colours of its own.
    Vec4 baseColor{};
    bool blended = false;
    bool doubleSided = false;
    std::filesystem::path texture; ///< The file that is shown; empty for none.
    std::string json;              ///< The text that it was written with.
    std::vector<std::string> decals;
};

/// A geometry where one node places it.
struct SceneGeometry {
    enum class Kind { Points = 0, Lines = 1, Triangles = 4 };

    std::string name;
    Kind kind = Kind::Triangles;
    int storedAs = -1;                  ///< Equal for the nodes that share one stored geometry.
    std::vector<Vec3> positions;        ///< In the world.
    std::vector<Vec3> normals;          ///< As stored, not transformed.
    std::vector<std::vector<Vec2>> uvs; ///< By set, with v counted from the bottom as it was handed over.
    std::vector<std::vector<Vec3>> uvws;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;
    nlohmann::json extras;   ///< "lineWidth", "pointSize".
    nlohmann::json topology; ///< "faces" and "edges"; null for none.
};

struct SceneCamera {
    int index = -1;
    bool perspective = true;
    Vec3 position{}, direction{}, up{}; ///< In the world, from the node's transform.
    double fieldOfView = 0, aspectRatio = 0;
    double orthographicHeight = 0; ///< In metres.
    nlohmann::json definition;     ///< The numbers that were handed over.
};

/// A node of the instance tree. Its name is in the property database, under `dbId`.
struct SceneNode {
    int index = -1;
    std::int64_t dbId = 0;
    SceneNode const* parent = nullptr;
    std::vector<SceneNode const*> children;
    bool visible = true; ///< The node's own flag.
    bool shown = true;   ///< False below a hidden node as well.
    Transform world;     ///< On a geometry node it starts from the middle of the geometry's box.
    std::optional<SceneGeometry> geometry;
    SceneMaterial const* material = nullptr;
    std::optional<SceneCamera> camera;

    /// In the world; empty for geometry of another kind, and for none.
    std::vector<Triangle> Triangles() const;
    std::vector<Line> Lines() const;
    std::vector<Vec3> Points() const;
};

class Scene {
public:
    /// Takes a glTF document, or the folder that holds one. Throws when it or a pack file cannot be read.
    /// When KPX_KEEP_SCENES names a folder, the package is copied there for `scripts/validate`.
    explicit Scene(std::filesystem::path const& path);
    Scene(Scene&&) = default;
    Scene& operator=(Scene&&) = default;

    /// Depth first from the root; the other lists of nodes keep this order.
    std::deque<SceneNode> const& Nodes() const { return nodes_; }
    SceneNode const& Root() const { return nodes_.at(0); }
    std::vector<SceneNode const*> NodesOf(std::int64_t dbId) const;
    std::vector<SceneNode const*> GeometryNodes() const;
    std::vector<SceneNode const*> GeometryNodes(std::string const& geometryName) const;
    std::vector<SceneNode const*> CameraNodes() const;
    /// Null for none.
    SceneNode const* DefaultCamera() const;

    /// The package's materials in the order written, without the variants made for some geometry.
    std::vector<SceneMaterial const*> Materials() const;

    /// From the world to metres with +Y up.
    Transform const& ToViewer() const { return toViewer_; }

    /// "metadata", "assets", "textures", "viewpoints", "viewpointTree" and "overrideSets".
    nlohmann::json const& Extras() const { return extras_; }
    nlohmann::json const& Metadata() const { return extras_.at("metadata"); }

    std::filesystem::path const& DocumentPath() const { return document_; }
    /// Every pack file, texture and asset.
    std::vector<std::filesystem::path> const& ListedFiles() const { return listedFiles_; }

private:
    std::filesystem::path document_;
    nlohmann::json extras_;
    Transform toViewer_;
    std::vector<SceneMaterial> materials_;
    std::size_t writtenMaterials_ = 0;
    std::deque<SceneNode> nodes_;
    std::vector<std::filesystem::path> listedFiles_;
};

/// True when no coordinate differs by more than the tolerance. Takes points, and lists of them at any depth.
template <class Values>
bool Near(Values const& a, Values const& b, double tolerance = 1e-5)
{
    if constexpr (std::is_arithmetic_v<Values>) {
        return std::abs(a - b) <= tolerance;
    } else {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [=](auto const& x, auto const& y) { return Near(x, y, tolerance); });
    }
}

} // namespace support
