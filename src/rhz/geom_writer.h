#pragma once

#include "rhz/geom_metrics.h"
#include "rhz/geom_sink.h"
#include "rhz/geom_state.h"
#include "rhz/item_writer.h"
#include "rhz/limits.h"

namespace rhz {

/// Encodes a drawing as a drawing stream. An attribute that does not change is left out, and a font or line
/// pattern is defined once. It checks neither its arguments nor the order of calls.
///
/// It leaves out, and neither counts nor remembers, an item or object whose arrays and texts its reader would
/// not hold (`kMaxHeldBytes`): such a definition answers 0, and of a text inside an object that the caller
/// opened only the members are left out. The first is reported on standard error.
class geom_writer : public geom_sink, public item_writer {
public:
    /// `stream` is borrowed.
    explicit geom_writer(output_stream* stream) : item_writer(stream) {}

    geom_metrics const& metrics() const { return metrics_; }
    /// Whether an item or object was left out, so that the stream is not the drawing that it was given.
    bool left_out_items() const { return left_out_items_; }

    void header(int major, int minor) override;
    void begin_canvas(u32 const& color) override;
    void end_object() override;

    void set_fill(u32 const& color) override;
    void set_color(u32 const& color) override;
    void set_line_weight(u32 weight) override;
    void set_miter_angle(float angle) override;
    void set_miter_length(float length) override;
    void set_line_caps(u32 first, u8 second) override;
    void set_line_join(u32 join) override;
    u32 define_line_pattern(float const* values, std::size_t count) override;
    void set_line_pattern(u32 id) override;
    u32 define_font(char const* name, char const* second_name, int value, float float_value,
                    u8 const* ten_bytes) override;
    void set_font(u32 id) override;
    /// A change of kind alone is no change.
    void set_db_id(u32 id, u8 kind) override;
    void set_layer(u32 layer) override;
    void set_link(u32 link) override;
    void viewport(char const* units, double const transform[kTransformSize]) override;
    /// A change of the extra counts alone is no change.
    void clip(u32 const* contour_counts, u32 contour_count, point const* points, u32 point_count,
              u32 const* extra, u32 extra_count) override;

    /// With radii within 1% of each other this becomes a `circle` or a `circular_arc`.
    void arc(point const& center, u32 major, u32 minor, double rotation, double start, double end) override;
    void circle(point const& center, u32 radius) override;
    void circular_arc(point const& center, u32 radius, double start, double end) override;
    void polyline(point const* points, u32 count) override;
    void dot(point const& position) override;
    void polytriangle(point const* points, u32 const* colors, u32 point_count, u32 const* indices,
                      u32 index_count) override;
    void raster(point const& position, u32 first, u32 second, u32 third) override;
    void text(char const* text, point const& position, u32 value, u32 const* advances, u32 advance_count,
              float first, float second, float third, bool in_open_object) override;

private:
    /// Whether the reader holds an item whose arrays and texts take this many bytes, counted as the reader
    /// counts them: the bytes of their decoded values. Otherwise the item is to be left out.
    bool holds(u64 held_bytes) { return held_bytes <= kMaxHeldBytes || leave_out(); }
    /// Reports the first item left out. Answers false.
    [[gnu::cold]] bool leave_out();
    void begin_arc(item_type type, point const& center, u32 radius);

    geom_state state_;
    geom_metrics metrics_;
    bool left_out_items_ = false;
};

} // namespace rhz
