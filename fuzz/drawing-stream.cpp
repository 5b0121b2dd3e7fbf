// Any bytes as a drawing stream, read into a writer within a small bound on what the reader holds. No
// object that reaches the writer holds more than the bound, and what the writer makes of them is a sound
// stream, so a copy of that, read within the same bound, loses no primitive.

#include "Fuzz.h"
#include "rhz/geom_reader.h"
#include "rhz/geom_writer.h"
#include "support/Drawing.h"

#include <array>
#include <cstring>

namespace {

/// Small enough that the values of a short input reach it.
constexpr rhz::stream_limits kLimits{.held_bytes = 4096};

std::size_t HeldBy(char const* text)
{
    return std::strlen(rhz::or_empty(text));
}

template <class Value>
std::size_t HeldBy(Value const* values, std::size_t count)
{
    return values ? count * sizeof(Value) : 0;
}

/// Checks what each object holds, as the reader counts it. The reader ends no canvas, so every canvas that
/// it begins stays open around the rest of the copy.
struct CheckingWriter final : rhz::geom_writer {
    using geom_writer::geom_writer;

    static void RequireWithin(std::size_t held) { fuzz::Require(held <= kLimits.held_bytes); }

    void begin_canvas(rhz::u32 const& color) override
    {
        ++canvases;
        geom_writer::begin_canvas(color);
    }

    rhz::u32 define_line_pattern(float const* values, std::size_t count) override
    {
        RequireWithin(HeldBy(values, count));
        return geom_writer::define_line_pattern(values, count);
    }

    rhz::u32 define_font(char const* name, char const* second_name, int value, float float_value,
                         rhz::u8 const* ten_bytes) override
    {
        RequireWithin(HeldBy(name) + HeldBy(second_name) + HeldBy(ten_bytes, rhz::kFontBytes));
        return geom_writer::define_font(name, second_name, value, float_value, ten_bytes);
    }

    void viewport(char const* units, double const* transform) override
    {
        RequireWithin(HeldBy(units) + HeldBy(transform, rhz::kTransformSize));
        geom_writer::viewport(units, transform);
    }

    void clip(rhz::u32 const* contour_counts, rhz::u32 contour_count, rhz::point const* points,
              rhz::u32 point_count, rhz::u32 const* extra, rhz::u32 extra_count) override
    {
        RequireWithin(HeldBy(contour_counts, contour_count) + HeldBy(points, point_count) +
                      HeldBy(extra, extra_count));
        geom_writer::clip(contour_counts, contour_count, points, point_count, extra, extra_count);
    }

    void polyline(rhz::point const* points, rhz::u32 count) override
    {
        RequireWithin(HeldBy(points, count));
        geom_writer::polyline(points, count);
    }

    void polytriangle(rhz::point const* points, rhz::u32 const* colors, rhz::u32 point_count,
                      rhz::u32 const* indices, rhz::u32 index_count) override
    {
        RequireWithin(HeldBy(points, point_count) + HeldBy(colors, point_count) +
                      HeldBy(indices, index_count));
        geom_writer::polytriangle(points, colors, point_count, indices, index_count);
    }

    void text(char const* text, rhz::point const& position, rhz::u32 value, rhz::u32 const* advances,
              rhz::u32 advance_count, float first, float second, float third, bool in_open_object) override
    {
        RequireWithin(HeldBy(text) + HeldBy(advances, advance_count));
        geom_writer::text(text, position, value, advances, advance_count, first, second, third,
                          in_open_object);
    }

    std::size_t canvases = 0;
};

struct Copy {
    std::string bytes;
    std::array<rhz::u32, 10> counts;
    std::size_t canvases;
};

Copy CopyOf(std::string_view stream)
{
    support::MemoryInput input(stream);
    support::MemoryOutput output;
    CheckingWriter writer(&output);
    rhz::geom_reader(&writer, &input, kLimits).read_stream();

    rhz::geom_metrics const& m = writer.metrics();
    return {output.bytes,
            {m.plines, m.pline_points, m.dots, m.ptris, m.ptri_points, m.ptri_indices, m.rasters, m.texts,
             m.fonts, m.arcs + m.circ_arcs + m.circles},
            writer.canvases};
}

} // namespace

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Copy const first = CopyOf(fuzz::AsText(data, size));
    // The copy nests its canvases, and one object at a time inside them: with as many canvases as a reader
    // has levels, it is read only in part.
    if (first.canvases < rhz::kMaxObjectDepth)
        fuzz::Require(CopyOf(first.bytes).counts == first.counts);
    return 0;
}
