/*
 * Takes the open geometry from memory to a pack file and leaves a small record behind. `End` runs
 * compaction, bounds, normals, record and writing in that order, then clears the open geometry
 * whether or not it was stored, so the next one starts empty. A name can be recorded once; a
 * second geometry with that name is refused.
 */
#include "package/store/GeometryStore.h"

#include "package/store/Compaction.h"
#include "package/store/Normals.h"
#include "package/store/SectionEncoder.h"

namespace zantrell::nimbrel::package {

namespace {

BoundingBox<double> BoundsOf(OpenGeometry const& geometry)
{
    BoundingBox<double> bounds;
    for (Point3<double> const& position : geometry.positions)
        bounds.extendBy(position);
    return bounds;
}

GeometryRecord Describe(OpenGeometry const& geometry, Primitive primitive, BoundingBox<double> const& bounds)
{
    Point3<double> const& min = bounds.getMin();
    Point3<double> const& max = bounds.getMax();
    // Positions are stored relative to the centre of the box, which keeps detail that a float
    // loses far from zero: x from 1,000,000 to 1,000,010 gives the centre 1,000,005 and a range of
    // -5 to 5.
    Point3<double> const centre{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
    return {.primitive = primitive,
            .hasNormals = !geometry.normals.empty(),
            .hasColors = !geometry.colors.empty(),
            .uvSets = static_cast<std::uint8_t>(geometry.uvSets.size()),
            .uvwSets = static_cast<std::uint8_t>(geometry.uvwSets.size()),
            .widthOrSize = geometry.widthOrSize,
            .vertexCount = static_cast<std::uint32_t>(geometry.positions.size()),
            .indexCount = geometry.indices.size(),
            .origin = centre,
            .min = FromOrigin(min, centre),
            .max = FromOrigin(max, centre)};
}

} // namespace

bool GeometryStore::End(Primitive primitive, BoundingBox<float>& box)
{
    box = {};
    bool stored = false;
    if (open_.primitive == primitive)
        stored = Store(primitive, box);
    open_.Clear();
    return stored;
}

GeometryStore::NamedRecord const* GeometryStore::FindDrawable(std::string const& name) const
{
    auto const found = records_.find(name);
    return found != records_.end() && found->second.vertexCount > 0 ? &*found : nullptr;
}

bool GeometryStore::Store(Primitive primitive, BoundingBox<float>& box)
{
    if (!Compact(open_))
        return false;
    // Nothing to draw still claims the name, with a default record whose zero `vertexCount` makes
    // `FindDrawable` answer null.
    if (primitive == Primitive::Points ? open_.positions.empty() : open_.indices.empty())
        return records_.try_emplace(open_.name).second;

    // Measured after compaction, so that dropped vertices do not stretch the box.
    BoundingBox<double> const bounds = BoundsOf(open_);
    box = {FromOrigin(bounds.getMin(), {}), FromOrigin(bounds.getMax(), {})};

    MendNormals(open_);
    auto const [entry, isNew] = records_.try_emplace(open_.name, Describe(open_, primitive, bounds));
    if (!isNew)
        return false;
    if (!WriteToPack(entry->second)) {
        // Frees the name again, so that no record points at data that was not fully written.
        records_.erase(entry);
        return false;
    }
    entry->second.number = static_cast<std::uint32_t>(drawables_.size());
    // The map's elements stay where they are when it grows, so this pointer remains valid while
    // the entry exists.
    drawables_.push_back(&*entry);
    return true;
}

bool GeometryStore::WriteToPack(GeometryRecord& record)
{
    if (!folder_.IsOpen() || !packs_.BeginGeometry())
        return false;

    // Both values are read after `BeginGeometry` and before the first `Append`, so they name the
    // pack that is last now and the place where this geometry begins.
    record.pack = static_cast<std::uint32_t>(packs_.All().size() - 1);
    record.offset = packs_.All().back().bytes;
    for (Section const& section : record.Sections()) {
        EncodeSection(open_, record.origin, section, sectionBytes_);
        packs_.Append(sectionBytes_);
    }
    std::string const topology = open_.topology.ToJson();
    record.topologyBytes = topology.size();
    packs_.Append(topology);
    return packs_.Good();
}

} // namespace zantrell::nimbrel::package
