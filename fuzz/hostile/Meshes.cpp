// The arrays of a mesh.

#include "hostile/Draft.h"

namespace fuzz {
namespace {

using Indices = std::vector<std::uint32_t>;

// Answers `count` indices below `limit`. A hostile moment changes the length to anything from none
// to two too many, and others exchange single entries. With a limit of zero all ordinary indices
// are 0, as Below can't divide by zero.
Indices IndicesBelow(Choices& in, std::size_t count, std::size_t limit)
{
    Indices indices(in.Hostile() ? in.Below(count + 3) : count);
    for (std::uint32_t& index : indices)
        index = in.Below(std::max<std::size_t>(limit, 1));
    while (!indices.empty() && in.Hostile())
        indices[in.Below(indices.size())] = in.OneIn(2) ? limit : in.Any<std::uint32_t>();
    return indices;
}

source::MeshData AnyPolygons(Choices& in)
{
    // Now and then many corners with different normals meet at one position.
    std::size_t const most = in.OneIn(10) ? 80 : 6;
    auto const positions = in.UpTo(8, [&] { return in.Any<QMX::Position>(); });
    auto const anyPolygon = [&] { return IndicesBelow(in, in.OneOf({3, 3, 3, 4, 5}), positions.size()); };
    source::MeshData mesh = source::PolygonShape(positions, in.UpTo(most, anyPolygon));
    // Replaces the starts by about four random ones, in no order, so polygons may overlap or run
    // backwards.
    if (in.Hostile())
        mesh.cornerStarts = IndicesBelow(in, 4, mesh.positionIndices.size());
    if (in.OneIn(2)) {
        mesh.normals = in.UpTo(most, [&] { return in.Any<QMX::Normal>(); });
        // One index for each corner, apart from those of the positions, so corners at one position
        // can have different normals.
        mesh.normalIndices = IndicesBelow(in, mesh.positionIndices.size(), mesh.normals.size());
    }
    return mesh;
}

void AddTextureSets(Draft& draft, source::MeshData& mesh)
{
    Choices& in = draft.in;
    mesh.textureSets = in.UpTo(3, [&] {
        return QMX::TextureCoordinateSet{in.Any<std::vector<QMX::UV>>(),
                                         draft.ids.SomeEarlier(2, {Kind::Style, Kind::Texture}),
                                         QMX::TextureCoordinateKind(in.OneOf({1, 2, 2, 2, 3}))};
    });
    mesh.textureStride = in.Hostile() ? in.Below(4) : mesh.textureSets.size();
    // A corner has one index for each set: 6 corners and 2 sets make 12. The limit is a fixed 3
    // and not the size of a set, so an index can lie beyond a short set.
    mesh.textureIndices = IndicesBelow(in, mesh.positionIndices.size() * mesh.textureStride, 3);
}

// Faces name polygons and edges name positions, so each list has a limit of its own. The lists are
// drawn independently, so segments may overlap and need not cover the mesh.
void AddSegments(Draft& draft, source::MeshData& mesh, std::size_t polygons)
{
    Choices& in = draft.in;
    mesh.faces = in.UpTo(3, [&] {
        return QMX::FaceSegmentInfo{in.Any<QMX::UTF8String>(),
                                    in.Maybe([&] { return IndicesBelow(in, 2, polygons); }),
                                    in.Maybe([&] { return draft.ids.Earlier(Kind::Material); })};
    });
    mesh.edges = in.UpTo(3, [&] {
        return QMX::EdgeSegmentInfo{in.Any<QMX::UTF8String>(),
                                    in.Maybe([&] { return IndicesBelow(in, 3, mesh.positions.size()); })};
    });
}

} // namespace

source::MeshData AnyMesh(Draft& draft)
{
    Choices& in = draft.in;
    source::MeshData mesh =
        in.OneIn(4) ? source::BoxShape({}, in.Any<QMX::Position>(), source::Topology::With) : AnyPolygons(in);
    // Counted from the finished arrays, so that starts exchanged in AnyPolygons are taken into
    // account. Both the segments and the style indices below depend on it.
    std::size_t const polygons = QMX::PolygonArrays{mesh.cornerStarts, mesh.positionIndices}.Count();
    in.Fill(mesh.clockwise, mesh.singleSided);
    if (in.OneIn(2))
        AddTextureSets(draft, mesh);
    if (in.OneIn(3))
        AddSegments(draft, mesh, polygons);
    if (in.OneIn(3)) {
        mesh.styleSets = in.UpTo(3, [&] {
            return draft.ids.SomeEarlier(2, {Kind::Style, Kind::Style, Kind::Texture});
        });
        // One index for each polygon, choosing among the sets just made.
        mesh.styleSetIndices = IndicesBelow(in, polygons, mesh.styleSets.size());
    }
    return mesh;
}

} // namespace fuzz
