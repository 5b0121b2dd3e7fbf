/*
 * Converts one array of a geometry to the bytes of a glTF buffer. `EncodeSection` picks the array
 * and a conversion by the section's kind, and `Encode` applies it to one element after another,
 * packing the results without gaps. Unusable texture coordinates become 0 and colours are clamped
 * on the way, but normals are copied as they are, so their length must be right before.
 */
#include "package/store/SectionEncoder.h"

#include "package/store/Numbers.h"

#include <bit>
#include <cstring>
#include <functional>

namespace zantrell::nimbrel::package {

namespace {

static_assert(std::endian::native == std::endian::little, "glTF is little-endian");

template <class Value, class Convert>
void Encode(std::vector<Value> const& values, std::string& bytes, Convert const& convert)
{
    using Stored = std::remove_cvref_t<std::invoke_result_t<Convert, Value const&>>;
    // Sized by what `convert` returns, not by the source element: a 32-bit index that is stored as
    // 16 bits takes 2 bytes.
    bytes.resize(values.size() * sizeof(Stored));
    char* next = bytes.data();
    for (Value const& value : values) {
        Stored const stored = convert(value);
        std::memcpy(next, &stored, sizeof stored);
        next += sizeof stored;
    }
}

/// glTF counts v from a texture's top.
Float2 StoredUV(Float2 const& uv)
{
    // The replacement comes before the flip: a v of 0.25 is stored as 0.75, and a NaN as 1.
    return {UsableOr(uv[0], 0.0F), 1 - UsableOr(uv[1], 0.0F)};
}

Float3 StoredUVW(Float3 const& uvw)
{
    return {UsableOr(uvw[0], 0.0F), UsableOr(uvw[1], 0.0F), UsableOr(uvw[2], 0.0F)};
}

Float4 StoredColor(Float4 const& color)
{
    return {Fraction(color[0]), Fraction(color[1]), Fraction(color[2]), Fraction(color[3])};
}

void EncodeIndices(std::vector<std::uint32_t> const& indices, Component component, std::string& bytes)
{
    // The cast keeps the low 16 bits, so 65536 would become 0; the section's component has to suit
    // the largest index.
    if (component == Component::UInt16)
        Encode(indices, bytes, [](std::uint32_t index) { return static_cast<std::uint16_t>(index); });
    else
        Encode(indices, bytes, std::identity());
}

} // namespace

void EncodeSection(OpenGeometry const& geometry, Point3<double> const& origin, Section const& section,
                   std::string& bytes)
{
    // Subtracts in double before narrowing: 10000000.25 with the origin at 10000000 gives 0.25,
    // whereas a float of that size holds whole numbers only.
    auto const storedPosition = [origin](Point3<double> const& point) { return FromOrigin(point, origin); };
    switch (section.kind) {
    case Section::Kind::Positions: return Encode(geometry.positions, bytes, storedPosition);
    case Section::Kind::Normals: return Encode(geometry.normals, bytes, std::identity());
    case Section::Kind::UVs: return Encode(geometry.uvSets[section.set], bytes, StoredUV);
    case Section::Kind::UVWs: return Encode(geometry.uvwSets[section.set], bytes, StoredUVW);
    case Section::Kind::Colors: return Encode(geometry.colors, bytes, StoredColor);
    case Section::Kind::Indices: return EncodeIndices(geometry.indices, section.component, bytes);
    }
}

} // namespace zantrell::nimbrel::package
