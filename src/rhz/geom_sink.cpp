/*
 * Gives the operations of the sink their empty defaults, so that a derived sink overrides only the
 * calls it needs.
 */
#include "rhz/geom_sink.h"

namespace rhz {

void geom_sink::header(int, int) {}
void geom_sink::begin_canvas(u32 const&) {}
void geom_sink::end_object() {}
void geom_sink::set_fill(u32 const&) {}
void geom_sink::set_color(u32 const&) {}
void geom_sink::set_line_weight(u32) {}
void geom_sink::set_miter_angle(float) {}
void geom_sink::set_miter_length(float) {}
void geom_sink::set_line_caps(u32, u8) {}
void geom_sink::set_line_join(u32) {}
void geom_sink::set_line_pattern(u32) {}
void geom_sink::set_font(u32) {}
void geom_sink::set_db_id(u32, u8) {}
void geom_sink::set_layer(u32) {}
void geom_sink::set_link(u32) {}
void geom_sink::viewport(char const*, double const*) {}
void geom_sink::clip(u32 const*, u32, point const*, u32, u32 const*, u32) {}
// No default forwards to another: a sink that overrides `circle` alone hears nothing of a circle
// that is drawn through `arc`.
void geom_sink::arc(point const&, u32, u32, double, double, double) {}
void geom_sink::circle(point const&, u32) {}
void geom_sink::circular_arc(point const&, u32, double, double) {}
void geom_sink::polyline(point const*, u32) {}
void geom_sink::dot(point const&) {}
void geom_sink::polytriangle(point const*, u32 const*, u32, u32 const*, u32) {}
void geom_sink::raster(point const&, u32, u32, u32) {}
void geom_sink::text(char const*, point const&, u32, u32 const*, u32, float, float, float, bool) {}

u32 geom_sink::define_line_pattern(float const*, std::size_t)
{
    // The id for no pattern, so handing it to `set_line_pattern` selects none.
    return 0;
}

u32 geom_sink::define_font(char const*, char const*, int, float, u8 const*)
{
    // Not an id that `geom_writer` gives to a font, as those count up from 1.
    return 0;
}

} // namespace rhz
