#pragma once

#include "rhz/format.h"
#include "rhz/geom_sink.h"

#include <array>
#include <span>
#include <string>
#include <tuple>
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
    /// What the arrays and texts among the members of the open objects hold, counted as
    /// `stream_limits::held_bytes` counts them: their values' bytes, which is what their memory takes.
    std::size_t held_bytes() const { return held_bytes_; }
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
    struct open_object {
        object_kind kind;
        /// The types of all its members, in the order of the stream. None for an unknown kind.
        std::span<item_type const> members;
        u32 members_read = 0;
    };

    // The members of each kind: their types in the order of the stream, and the variables that take them
    // in the same order.

    struct clip_members {
        static constexpr std::array kTypes{item_type::varint_array, item_type::point_array,
                                           item_type::varint_array};
        std::vector<u32> contour_counts;
        std::vector<point> points;
        std::vector<u32> extra_counts;

        auto in_order() { return std::tie(contour_counts, points, extra_counts); }
    };

    struct font_members {
        static constexpr std::array kTypes{item_type::string, item_type::string, item_type::varint,
                                           item_type::float32, item_type::byte_array};
        std::string name;
        std::string second_name;
        u32 value = 0;
        float float_value = 0;
        std::vector<u8> bytes;

        auto in_order() { return std::tie(name, second_name, value, float_value, bytes); }
    };

    struct viewport_members {
        static constexpr std::array kTypes{item_type::string, item_type::float64_array};
        std::string units;
        std::vector<double> transform;

        auto in_order() { return std::tie(units, transform); }
    };

    struct canvas_members {
        static constexpr std::array kTypes{item_type::int32};
        u32 color = 0;

        auto in_order() { return std::tie(color); }
    };

    struct raster_members {
        static constexpr std::array kTypes{item_type::point, item_type::varint, item_type::varint,
                                           item_type::varint};
        point position;
        u32 first = 0;
        u32 second = 0;
        u32 third = 0;

        auto in_order() { return std::tie(position, first, second, third); }
    };

    struct text_members {
        static constexpr std::array kTypes{item_type::string,      item_type::point,   item_type::varint,
                                           item_type::float32,     item_type::float32, item_type::float32,
                                           item_type::varint_array};
        std::string text;
        point position;
        u32 value = 0;
        float first = 0;
        float second = 0;
        float third = 0;
        std::vector<u32> advances;

        /// The stream holds the second float before the first.
        auto in_order() { return std::tie(text, position, value, second, first, third, advances); }
    };

    struct polytriangle_members {
        static constexpr std::array kTypes{item_type::point_array, item_type::varint_array,
                                           item_type::int32_array};
        std::vector<point> points;
        std::vector<u32> indices;
        std::vector<u32> colors;

        auto in_order() { return std::tie(points, indices, colors); }
    };

    static std::span<item_type const> members_of(object_kind kind);
    bool fill_next_member(item_type type, member_value& value);
    void store(object_kind kind, std::size_t index, member_value& value);
    template <class Members>
    void store(Members& members, std::size_t index, member_value& value);
    template <class Value>
    void take(Value& member, member_value& value);
    template <class Members>
    Members release(Members& members);
    void complete(object_kind kind);

    geom_sink* sink_;
    reader_log* messages_;
    std::vector<open_object> open_;
    std::size_t held_bytes_ = 0;

    // Objects of one kind do not nest in a sound stream, so one set of members for each kind is enough.
    canvas_members canvas_;
    clip_members clip_;
    font_members font_;
    viewport_members viewport_;
    raster_members raster_;
    text_members text_;
    polytriangle_members polytriangle_;
};

} // namespace rhz
