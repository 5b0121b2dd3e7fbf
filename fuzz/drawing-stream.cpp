// Any bytes as a drawing stream, read into a writer. What the writer makes of them is a sound stream, so a
// copy of that loses no primitive.

#include "Fuzz.h"
#include "rhz/geom_reader.h"
#include "rhz/geom_writer.h"
#include "support/Drawing.h"

#include <array>

namespace {

/// The reader ends no canvas, so every canvas that it begins stays open around the rest of the copy.
struct CanvasCountingWriter final : rhz::geom_writer {
    using geom_writer::geom_writer;

    void begin_canvas(rhz::u32 const& color) override
    {
        ++canvases;
        geom_writer::begin_canvas(color);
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
    CanvasCountingWriter writer(&output);
    rhz::geom_reader(&writer, &input).read_stream();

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
