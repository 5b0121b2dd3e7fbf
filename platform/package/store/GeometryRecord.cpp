/*
 * Derives the layout of a stored geometry from its counts and flags instead of keeping it. Writing
 * and locating the arrays both depend on this order, so changing it changes the format of the pack
 * file.
 */
#include "package/store/GeometryRecord.h"

#include <limits>

namespace zantrell::nimbrel::package {

std::vector<Section> GeometryRecord::Sections() const
{
    std::vector<Section> sections;
    sections.reserve(4U + uvSets + uvwSets);
    std::uint64_t next = offset;
    auto const add = [&](Section::Kind kind, std::uint32_t set, Component component, std::uint32_t width) {
        std::uint64_t const count = kind == Section::Kind::Indices ? indexCount : vertexCount;
        std::uint64_t const bytes = count * width * (component == Component::UInt16 ? 2 : 4);
        sections.push_back({kind, set, component, width, count, next, bytes});
        // `bytes` stays unpadded while the next offset is padded. From offset 0, 5 vertices with
        // positions alone take 60 bytes, 9 indices of 16 bits take 18 bytes at 60, and the
        // topology starts at 80.
        next += Padded(bytes);
    };

    add(Section::Kind::Positions, 0, Component::Float, 3);
    if (hasNormals)
        add(Section::Kind::Normals, 0, Component::Float, 3);
    for (std::uint32_t set = 0; set < uvSets; ++set)
        add(Section::Kind::UVs, set, Component::Float, 2);
    for (std::uint32_t set = 0; set < uvwSets; ++set)
        add(Section::Kind::UVWs, set, Component::Float, 3);
    if (hasColors)
        add(Section::Kind::Colors, 0, Component::Float, 4);

    // The largest value of an index type is reserved, so 65,535 vertices are the most that 16 bits reach.
    bool const isSmall = vertexCount <= std::numeric_limits<std::uint16_t>::max();
    if (indexCount > 0)
        add(Section::Kind::Indices, 0, isSmall ? Component::UInt16 : Component::UInt32, 1);
    return sections;
}

std::uint64_t GeometryRecord::TopologyOffset() const
{
    // The list is never empty, since positions are added unconditionally.
    Section const last = Sections().back();
    return last.offset + Padded(last.bytes);
}

} // namespace zantrell::nimbrel::package
