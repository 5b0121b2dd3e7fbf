// Any bytes as a drawing stream, read into a writer. What the writer makes of them is a sound stream, so a
// copy of that loses no primitive.

#include "Fuzz.h"
#include "rhz/geom_reader.h"
#include "rhz/geom_writer.h"
#include "support/Drawing.h"

#include <array>

namespace {

struct Copy {
    std::string bytes;
    std::array<rhz::u32, 10> counts;
};

Copy CopyOf(std::string_view stream)
{
    support::MemoryInput input(stream);
    support::MemoryOutput output;
    rhz::geom_writer writer(&output);
    rhz::geom_reader(&writer, &input).read_stream();

    rhz::geom_metrics const& m = writer.metrics();
    return {output.bytes,
            {m.plines, m.pline_points, m.dots, m.ptris, m.ptri_points, m.ptri_indices, m.rasters, m.texts,
             m.fonts, m.arcs + m.circ_arcs + m.circles}};
}

} // namespace

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Copy const first = CopyOf(fuzz::AsText(data, size));
    fuzz::Require(CopyOf(first.bytes).counts == first.counts);
    return 0;
}
