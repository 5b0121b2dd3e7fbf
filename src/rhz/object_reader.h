#pragma once

#include "rhz/format.h"
#include "rhz/geom_sink.h"
#include "rhz/limits.h"

#include <string>
#include <variant>
#include <vector>

namespace rhz {

class reader_log;

/// Gathers the members of a stream's open objects, and hands each object to the sink when it ends.
/// An object whose arrays are not what the sink is promised is dropped with a message.
class object_reader {
public:
    /// Any value that an item can have.
    using member_value =
        std::variant<u8, u32, float, double, point, std::string, std::vector<u8>, std::vector<u32>,
                     std::vector<float>, std::vector<double>, std::vector<point>>;

    /// Both are borrowed.
    object_reader(geom_sink* sink, reader_log* messages) : sink_(sink), messages_(messages) {}

    bool in_object() const { return !open_.empty(); }
    std::size_t depth() const { return open_.size(); }
    /// Ends none of the open objects.
    void forget_open() { open_.clear(); }

    /// Opens an object, or ends the innermost one. The caller bounds the depth.
    void read_object(object_kind kind);

    /// Fills the next member of the innermost object. A value that is not of its type is reported and
    /// dropped.
    void read_member(item_type type, member_value value);

    // Each hands the members gathered for its kind to the sink, and forgets them.
    void complete_clip();
    void complete_font();
    void complete_viewport();
    void complete_raster();
    void complete_text();
    void complete_polytriangle();

private:
    class slot;

    struct open_object {
        object_kind kind;
        u32 members_read = 0;
    };

    struct clip_members {
        std::vector<u32> contour_counts;
        std::vector<point> points;
        std::vector<u32> extra_counts;
    };

    struct font_members {
        std::string name;
        std::string second_name;
        u32 value = 0;
        float float_value = 0;
        std::vector<u8> bytes;
    };

    struct viewport_members {
        std::string units;
        std::vector<double> transform;
    };

    struct raster_members {
        point position;
        u32 first = 0;
        u32 second = 0;
        u32 third = 0;
    };

    struct text_members {
        std::string text;
        point position;
        u32 value = 0;
        float first = 0;
        float second = 0;
        float third = 0;
        std::vector<u32> advances;
    };

    struct polytriangle_members {
        std::vector<point> points;
        std::vector<u32> indices;
        std::vector<u32> colors;
    };

    std::vector<slot> slots_of(object_kind kind);
    bool fill_next_slot(item_type type, member_value& value);
    void complete(object_kind kind);

    geom_sink* sink_;
    reader_log* messages_;
    std::vector<open_object> open_;

    // Objects of one kind do not nest, so one set of members for each kind is enough.
    u32 canvas_color_ = 0;
    clip_members clip_;
    font_members font_;
    viewport_members viewport_;
    raster_members raster_;
    text_members text_;
    polytriangle_members polytriangle_;
};

} // namespace rhz
