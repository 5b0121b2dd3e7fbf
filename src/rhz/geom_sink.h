#pragma once

#include "rhz/types.h"

namespace rhz {

/// Receives a drawing: `header`, `begin_canvas`, attributes and primitives, and `end_object` for the canvas.
/// An attribute holds for all primitives after it. Every operation does nothing unless it is overridden.
///
/// Angles are radians. A colour has red in its lowest byte, then green, blue and alpha.
/// Texts and arrays are borrowed for the call, and a null text counts as empty.
class geom_sink {
public:
    virtual ~geom_sink() = default;

    virtual void header(int major, int minor);
    virtual void begin_canvas(u32 const& color);
    virtual void end_object();

    /// Colour 0 turns filling off.
    virtual void set_fill(u32 const& color);
    virtual void set_color(u32 const& color);
    virtual void set_line_weight(u32 weight);
    virtual void set_miter_angle(float angle);
    virtual void set_miter_length(float length);
    /// The stream has four bits for each of the two.
    virtual void set_line_caps(u32 first, u8 second);
    virtual void set_line_join(u32 join);

    /// Makes the pattern the current one and answers its id. No values means no pattern, which is id 0.
    virtual u32 define_line_pattern(float const* values, std::size_t count);
    virtual void set_line_pattern(u32 id);

    /// Makes the font the current one and answers its id. The two names and `value` tell fonts apart.
    virtual u32 define_font(char const* name, char const* second_name, int value, float float_value,
                            u8 const* ten_bytes);
    virtual void set_font(u32 id);

    /// The entity of the property database to which primitives belong. `kind` is 0 or 1.
    virtual void set_db_id(u32 id, u8 kind);
    virtual void set_layer(u32 layer);
    virtual void set_link(u32 link);

    virtual void viewport(char const* units, double const transform[kTransformSize]);
    /// No points turn clipping off. `extra` may be null.
    virtual void clip(u32 const* contour_counts, u32 contour_count, point const* points, u32 point_count,
                      u32 const* extra, u32 extra_count);

    virtual void arc(point const& center, u32 major, u32 minor, double rotation, double start, double end);
    virtual void circle(point const& center, u32 radius);
    virtual void circular_arc(point const& center, u32 radius, double start, double end);
    virtual void polyline(point const* points, u32 count);
    virtual void dot(point const& position);
    /// `colors` is null, or has one colour for each point.
    virtual void polytriangle(point const* points, u32 const* colors, u32 point_count, u32 const* indices,
                              u32 index_count);
    virtual void raster(point const& position, u32 first, u32 second, u32 third);
    /// `advances` may be null. With `in_open_object` the caller opens and ends the text object.
    virtual void text(char const* text, point const& position, u32 value, u32 const* advances,
                      u32 advance_count, float first, float second, float third, bool in_open_object);
};

} // namespace rhz
