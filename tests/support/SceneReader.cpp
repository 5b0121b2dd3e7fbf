/*
 * Loads a glTF document through tinygltf once, then translates the held model on request.
 * Accessors are resolved to byte ranges of the pack files and copied out, while data that glTF has
 * no place for comes from the extras, parsed as JSON. `Nodes` walks the tree below the first root,
 * multiplies transforms on the way down, and has `ReadContent` attach geometry, material and
 * camera. It needs the list from `Materials`, since nodes point into that list by the document's
 * material index.
 */
#include "support/SceneReader.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace support {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Absent extras become an empty object, so that `contains` and `value` work on the result, while
// `at` still throws for a missing key.
template <class Item>
json ExtrasOf(Item const& item)
{
    return item.extras_json_string.empty() ? json::object() : json::parse(item.extras_json_string);
}

Transform Product(Transform const& left, Transform const& right)
{
    // The inner braces set all elements to zero for the sums below; a default `Transform` would
    // start as the identity.
    Transform product{{}};
    for (int i = 0; i < 16; ++i) {
        // Element `i` lies in column i / 4 and row i % 4. For i = 13 that is column 3, row 1:
        // left[1], left[5], left[9] and left[13] times right[12] to right[15]. The right transform
        // thus acts first.
        for (int k = 0; k < 4; ++k)
            product.elements[i] += left.elements[4 * k + i % 4] * right.elements[i / 4 * 4 + k];
    }
    return product;
}

// An absent property is an empty vector in tinygltf, so the caller passes glTF's default as
// `result`. Any length other than N gives that default too.
template <std::size_t N>
std::array<double, N> ArrayOr(std::vector<double> const& values, std::array<double, N> result)
{
    if (values.size() == N)
        std::copy(values.begin(), values.end(), result.begin());
    return result;
}

// A matrix on the node wins; otherwise one is composed that scales, then rotates, then translates.
// For a quarter turn about z, z * z and z * w are both 0.5, so the first column becomes (0, sx,
// 0): x turns into y.
Transform LocalTransform(tinygltf::Node const& node)
{
    auto const [x, y, z, w] = ArrayOr<4>(node.rotation, {0, 0, 0, 1});
    auto const [sx, sy, sz] = ArrayOr<3>(node.scale, {1, 1, 1});
    auto const [tx, ty, tz] = ArrayOr<3>(node.translation, {});
    // clang-format off
    return {ArrayOr<16>(node.matrix, {
        sx * (1 - 2 * (y * y + z * z)), sx * 2 * (x * y + z * w),       sx * 2 * (x * z - y * w),       0,
        sy * 2 * (x * y - z * w),       sy * (1 - 2 * (x * x + z * z)), sy * 2 * (y * z + x * w),       0,
        sz * 2 * (x * z + y * w),       sz * 2 * (y * z - x * w),       sz * (1 - 2 * (x * x + y * y)), 0,
        tx,                             ty,                             tz,                             1})};
    // clang-format on
}

bool IsVisible(tinygltf::Node const& node)
{
    auto const extension = node.extensions.find("KHR_node_visibility");
    return extension == node.extensions.end() || extension->second.Get("visible").Get<bool>();
}

// The view points into the model's buffer and copies nothing, so it must not outlive the model.
std::string_view BytesAt(tinygltf::Model const& model, int buffer, std::size_t offset, std::size_t length)
{
    std::vector<unsigned char> const& data = model.buffers.at(buffer).data;
    if (offset + length > data.size())
        throw std::runtime_error("a range lies beyond its pack file");
    return {reinterpret_cast<char const*>(data.data()) + offset, length};
}

// Takes the elements as one tight run, without looking at a stride. The caller must choose a
// `Component` that fits the accessor's component type, as this is not checked.
template <class Component>
std::vector<Component> ReadComponents(tinygltf::Model const& model, int accessorIndex)
{
    tinygltf::Accessor const& accessor = model.accessors.at(accessorIndex);
    tinygltf::BufferView const& view = model.bufferViews.at(accessor.bufferView);
    std::vector<Component> values(accessor.count * tinygltf::GetNumComponentsInType(accessor.type));
    std::string_view const bytes =
        BytesAt(model, view.buffer, view.byteOffset + accessor.byteOffset, values.size() * sizeof(Component));
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

/// Empty when the primitive has no such attribute.
template <std::size_t N>
std::vector<std::array<double, N>>
ReadAttribute(tinygltf::Model const& model, tinygltf::Primitive const& primitive, std::string const& name)
{
    if (!primitive.attributes.contains(name))
        return {};
    std::vector<float> const floats = ReadComponents<float>(model, primitive.attributes.at(name));
    std::vector<std::array<double, N>> values(floats.size() / N);
    // An accessor whose floats do not divide by N throws at `at`: two colours of three floats read
    // with N = 4 give 6 / 4 = 1 value, and float 4 asks for value 1.
    for (std::size_t i = 0; i < floats.size(); ++i)
        values.at(i / N)[i % N] = floats[i];
    return values;
}

template <std::size_t N>
auto ReadSets(tinygltf::Model const& model, tinygltf::Primitive const& primitive, std::string const& prefix)
{
    std::vector<std::vector<std::array<double, N>>> sets;
    // The count so far is the number of the next set, so reading stops at the first gap: with
    // TEXCOORD_0 and TEXCOORD_2 only the former is read.
    while (primitive.attributes.contains(prefix + std::to_string(sets.size())))
        sets.push_back(ReadAttribute<N>(model, primitive, prefix + std::to_string(sets.size())));
    return sets;
}

std::vector<std::uint32_t> ReadIndices(tinygltf::Model const& model, int accessor)
{
    // A primitive without indices has -1 here.
    if (accessor < 0)
        return {};
    if (model.accessors.at(accessor).componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        return ReadComponents<std::uint32_t>(model, accessor);
    // Whatever is not 32 bits wide is read as 16 bits and widened.
    std::vector<std::uint16_t> const narrow = ReadComponents<std::uint16_t>(model, accessor);
    return {narrow.begin(), narrow.end()};
}

// The extras hold only a byte range, given directly in a buffer without a buffer view; the
// topology itself is JSON text at that place.
json ReadTopology(tinygltf::Model const& model, json const& extras)
{
    if (!extras.contains("topology"))
        return nullptr;
    json const& range = extras["topology"];
    return json::parse(BytesAt(model, range.at("buffer"), range.at("byteOffset"), range.at("byteLength")));
}

} // namespace

SceneReader::SceneReader(fs::path const& document) : folder_(document.parent_path())
{
    tinygltf::TinyGLTF loader;
    // Must be set before loading, because `ExtrasOf` reads the original text that tinygltf
    // otherwise does not keep.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Accepts every image undecoded, since only the URIs are used.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error, warning;
    // A warning counts as a failure too, and the message carries both texts.
    if (!loader.LoadASCIIFromFile(&model_, &error, &warning, document.string()) || !warning.empty())
        throw std::runtime_error("cannot read " + document.string() + ": " + error + warning);
}

json SceneReader::Extras() const
{
    return ExtrasOf(model_);
}

// `Nodes` leaves this transform out of its products, which is what keeps the world in the model's
// own axes and unit.
Transform SceneReader::ToViewer() const
{
    return LocalTransform(WorldNode());
}

std::vector<fs::path> SceneReader::ListedFiles() const
{
    std::vector<fs::path> files;
    for (tinygltf::Buffer const& buffer : model_.buffers)
        files.push_back(FileOf(buffer.uri));
    json const extras = Extras();
    // Both lists must be present, even if empty, since `at` throws otherwise.
    for (char const* list : {"textures", "assets"}) {
        for (json const& entry : extras.at(list))
            files.push_back(FileOf(entry.at("uri")));
    }
    return files;
}

std::vector<SceneMaterial> SceneReader::Materials() const
{
    std::vector<SceneMaterial> materials;
    std::map<std::string, std::size_t> originals;
    for (tinygltf::Material const& source : model_.materials) {
        SceneMaterial& material = materials.emplace_back(ReadMaterial(source));
        // The first material with an id is the original, and later ones borrow its text and
        // decals. With the ids "0", "1", "0" the third finds index 0 and copies from there.
        auto const [original, isNew] = originals.try_emplace(material.id, materials.size() - 1);
        if (!isNew) {
            material.json = materials[original->second].json;
            material.decals = materials[original->second].decals;
        }
    }
    return materials;
}

std::size_t SceneReader::WrittenMaterialCount() const
{
    // Counts in the model rather than in the result of `Materials`, where variants have been given
    // a text as well.
    return std::ranges::count_if(model_.materials,
                                 [](auto const& material) { return material.extras.Has("json"); });
}

std::deque<SceneNode> SceneReader::Nodes(std::vector<SceneMaterial> const& materials) const
{
    struct Visit {
        int index;
        SceneNode* parent;
        Transform above;
    };
    std::vector<Visit> pending;
    for (int const root : WorldNode().children)
        pending.push_back({root, nullptr, {}});

    // A deque, because appending to it leaves the addresses of earlier nodes valid, and parents
    // and children point at each other.
    std::deque<SceneNode> nodes;
    while (!pending.empty()) {
        // Copies the entry, as popping it and pushing children would invalidate a reference.
        auto [index, parent, above] = pending.back();
        pending.pop_back();
        tinygltf::Node const& source = model_.nodes.at(index);
        Transform const world = Product(above, LocalTransform(source));
        // A helper gets no `SceneNode`, but its transform still reaches its children, which attach
        // to the nearest ancestor that was kept.
        if (source.name != "helper") {
            SceneNode& node = nodes.emplace_back(SceneNode{.index = index, .parent = parent, .world = world});
            ReadContent(node, materials);
            if (parent != nullptr)
                parent->children.push_back(&node);
            parent = &node;
        }
        // Pushed backwards because the last entry is popped first: for the children 4 and 7, 7 is
        // pushed before 4, so 4 and all below it come out first.
        for (auto child = source.children.rbegin(); child != source.children.rend(); ++child)
            pending.push_back({*child, parent, world});
    }
    return nodes;
}

// Throws when the document names no default scene, since the index is then -1.
tinygltf::Node const& SceneReader::WorldNode() const
{
    return model_.nodes.at(model_.scenes.at(model_.defaultScene).nodes.at(0));
}

// Undoes percent-encoding: in "a%20b" the "20" is read as hexadecimal 32, a space, and three
// characters are skipped. A '%' without hexadecimal digits throws.
fs::path SceneReader::FileOf(std::string const& uri) const
{
    std::string name;
    for (std::size_t i = 0; i < uri.size(); i += uri[i] == '%' ? 3 : 1)
        name += uri[i] == '%' ? static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16)) : uri[i];
    return folder_ / name;
}

SceneMaterial SceneReader::ReadMaterial(tinygltf::Material const& source) const
{
    json const extras = ExtrasOf(source);
    SceneMaterial material{.id = extras.at("id"),
                           .name = source.name,
                           .baseColor = ArrayOr<4>(source.pbrMetallicRoughness.baseColorFactor, {}),
                           .blended = source.alphaMode == "BLEND",
                           .doubleSided = source.doubleSided,
                           .json = extras.value("json", "")};
    // The index leads to a texture, whose source leads to the image that has the URI.
    if (int const texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
        material.texture = FileOf(model_.images.at(model_.textures.at(texture).source).uri);
    for (json const& decal : extras.value("decals", json::array()))
        material.decals.push_back(decal.at("json"));
    return material;
}

void SceneReader::ReadContent(SceneNode& node, std::vector<SceneMaterial> const& materials) const
{
    tinygltf::Node const& source = model_.nodes.at(node.index);
    node.dbId = ExtrasOf(source).at("dbId");
    node.visible = IsVisible(source);
    // The parent's flag is final by now, since `Nodes` reads a parent before its children.
    node.shown = node.visible && (node.parent == nullptr || node.parent->shown);
    if (source.mesh >= 0) {
        tinygltf::Mesh const& mesh = model_.meshes.at(source.mesh);
        node.geometry = ReadGeometry(mesh, node.world);
        // Only the first primitive of a mesh is read, here and in `ReadGeometry`.
        if (int const material = mesh.primitives.at(0).material; material >= 0)
            node.material = &materials.at(material);
    }
    if (source.camera >= 0)
        node.camera = ReadCamera(source.camera, node.world);
}

SceneGeometry SceneReader::ReadGeometry(tinygltf::Mesh const& mesh, Transform const& world) const
{
    // The accessor of the positions serves as `storedAs`, because the positions themselves differ
    // between nodes once they are in the world. The mode is cast directly, as `Kind` uses glTF's
    // numbers.
    tinygltf::Primitive const& primitive = mesh.primitives.at(0);
    SceneGeometry geometry{.name = mesh.name,
                           .kind = static_cast<SceneGeometry::Kind>(primitive.mode),
                           .storedAs = primitive.attributes.at("POSITION"),
                           .positions = ReadAttribute<3>(model_, primitive, "POSITION"),
                           .normals = ReadAttribute<3>(model_, primitive, "NORMAL"),
                           .uvs = ReadSets<2>(model_, primitive, "TEXCOORD_"),
                           .uvws = ReadSets<3>(model_, primitive, "_UVW_"),
                           .colors = ReadAttribute<4>(model_, primitive, "COLOR_0"),
                           .indices = ReadIndices(model_, primitive.indices)};
    geometry.extras = ExtrasOf(primitive);
    geometry.topology = ReadTopology(model_, geometry.extras);
    for (Vec3& position : geometry.positions)
        position = world.Point(position);
    // glTF counts v from the top, so a stored 0.25 becomes 0.75.
    for (std::vector<Vec2>& set : geometry.uvs) {
        for (Vec2& uv : set)
            uv[1] = 1 - uv[1];
    }
    return geometry;
}

// A glTF camera sits at its node's origin and looks along -Z with +Y up. `ymag` is half the
// visible height, so 5 gives a height of 10, and with an `xmag` of 8 the aspect ratio is 8 / 5 =
// 1.6.
SceneCamera SceneReader::ReadCamera(int index, Transform const& world) const
{
    tinygltf::Camera const& source = model_.cameras.at(index);
    SceneCamera camera{.index = index,
                       .perspective = source.type == "perspective",
                       .position = world.Point({0, 0, 0}),
                       .direction = world.Direction({0, 0, -1}),
                       .up = world.Direction({0, 1, 0}),
                       .fieldOfView = source.perspective.yfov,
                       .orthographicHeight = 2 * source.orthographic.ymag};
    camera.aspectRatio = camera.perspective ? source.perspective.aspectRatio
                                            : source.orthographic.xmag / source.orthographic.ymag;
    camera.definition = ExtrasOf(source);
    return camera;
}

} // namespace support
