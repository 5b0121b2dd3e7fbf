// meshes: the time to convert 100 meshes of 20,000 triangles with normals, over the time that tinygltf takes
// just to pack and write the same arrays.
// meshes-memory: the conversion's peak resident MiB above what the source holds.

#include "support/ConversionCost.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kMeshes = 100;
/// Along each side of a mesh; a cell is two triangles.
constexpr std::uint32_t kCells = 100;
constexpr int kSamples = 9;

using Meshes = std::vector<source::MeshData const*>;

// A wavy square of 101 by 101 vertices, since 100 cells a side need one more vertex than cells.
source::MeshData Terrain(int number)
{
    source::MeshData mesh;
    for (std::uint32_t row = 0; row <= kCells; ++row) {
        for (std::uint32_t column = 0; column <= kCells; ++column) {
            // Shifts each terrain by its own width, so that mesh 1 starts at x = 100, where mesh 0
            // ends.
            double const x = number * kCells + column;
            double const y = row;
            mesh.positions.push_back({x, y, std::sin(x / 7) + std::sin(y / 5)});
            // The surface is z = sin(x/7) + sin(y/5), and its normal is (-dz/dx, -dz/dy, 1)
            // brought to unit length.
            mesh.normals.push_back(QMX::MathUtil::Normalize({-std::cos(x / 7) / 7, -std::cos(y / 5) / 5, 1}));
        }
    }
    for (std::uint32_t cell = 0; cell < kCells * kCells; ++cell) {
        // A row has one vertex more than it has cells, so the index skips one for each finished
        // row. Cell 100, the first of the second row, starts at vertex 101, with 202 above it.
        std::uint32_t const below = cell + cell / kCells;
        std::uint32_t const above = below + kCells + 1;
        // Both triangles share the diagonal and run counter-clockwise seen from above. Cell 0
        // gives (0, 1, 102) and (0, 102, 101).
        mesh.positionIndices.insert(mesh.positionIndices.end(),
                                    {below, below + 1, above + 1, below, above + 1, above});
    }
    mesh.normalIndices = mesh.positionIndices;
    return mesh;
}

// The answer points into the design's own meshes, so the design must outlive it.
Meshes DescribeLandscape(source::Design& design)
{
    Meshes meshes;
    source::Part& part = design.AddPart("landscape");
    for (int number = 0; number < kMeshes; ++number) {
        source::Mesh& mesh = design.AddMesh("terrain " + std::to_string(number), Terrain(number));
        part.WithChild(mesh);
        meshes.push_back(&mesh.Data());
    }
    design.AddRootFile("file", {part}).InUnit(QMX::UnitTypeEnum::Meter);
    return meshes;
}

/// Appends the values to the model's one buffer, and answers the index of their accessor.
template <class T>
int Pack(tinygltf::Model& model, std::vector<T> const& values, int componentType, int type)
{
    // The caller must have added the buffer already.
    std::vector<unsigned char>& bytes = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // Taken before the bytes are appended, as the view starts where the buffer ends now. Elements
    // are 12 or 4 bytes long, so each offset stays a multiple of 4, as glTF asks. The first 10,201
    // positions fill 122,412 bytes, and the normals start there.
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    auto const* const first = reinterpret_cast<unsigned char const*>(values.data());
    bytes.insert(bytes.end(), first, first + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = values.size();
    return static_cast<int>(model.accessors.size() - 1);
}

template <class Triple>
int PackAsFloats(tinygltf::Model& model, std::vector<Triple> const& triples)
{
    std::vector<std::array<float, 3>> floats(triples.size());
    std::ranges::transform(triples, floats.begin(), [](Triple const& t) {
        return std::array{static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(t.z)};
    });
    return Pack(model, floats, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
}

void WriteWithTinyGltf(Meshes const& meshes, std::string const& path)
{
    tinygltf::Model model;
    model.buffers.emplace_back();
    tinygltf::Scene& scene = model.scenes.emplace_back();
    for (source::MeshData const* mesh : meshes) {
        // Each pass adds one mesh and one node, so the same index serves for both.
        int const index = static_cast<int>(model.meshes.size());
        tinygltf::Primitive& primitive = model.meshes.emplace_back().primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = PackAsFloats(model, mesh->positions);
        primitive.attributes["NORMAL"] = PackAsFloats(model, mesh->normals);
        primitive.indices =
            Pack(model, mesh->positionIndices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        model.nodes.emplace_back().mesh = index;
        scene.nodes.push_back(index);
    }
    // The flags embed neither images nor buffers, leave out pretty printing and choose text over
    // binary, so the packed arrays go to a file of their own beside the JSON.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, path, false, false, false, false))
        throw std::runtime_error("cannot write " + path);
}

double FloorSeconds(Meshes const& meshes)
{
    support::TempFolder const folder;
    return bench::Measure([&] { WriteWithTinyGltf(meshes, folder / "floor.gltf"); }).seconds;
}

} // namespace

int main()
{
    // Built once, outside the timing, and shared by all samples and by the floor.
    source::Design design;
    Meshes const meshes = DescribeLandscape(design);

    double peakKiB = 0;
    bench::Report("meshes", bench::Median(kSamples, [&] {
                      support::Conversion conversion;
                      bench::Cost const cost = bench::MeasureConversion(conversion, design);
                      // Median() carries a single figure for each sample, so the largest peak is
                      // kept on the side.
                      peakKiB = std::max(peakKiB, cost.peakKiB);
                      return cost.seconds / FloorSeconds(meshes);
                  }));
    bench::Report("meshes-memory", peakKiB / 1024);
}
