#include "rhz/object_reader.h"

#include "rhz/reader_log.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace rhz {
namespace {

template <class Value>
Value const* data_or_null(std::vector<Value> const& values)
{
    return values.empty() ? nullptr : values.data();
}

template <class Value>
u32 count(std::vector<Value> const& values)
{
    return static_cast<u32>(values.size());
}

} // namespace

/// The type that a member must have, and the variable that takes its value.
class object_reader::slot {
public:
    template <class Value>
    slot(item_type type, Value& target)
        : type_(type), store_([&target](member_value& value) { target = std::get<Value>(std::move(value)); })
    {}

    bool fill(item_type type, member_value& value) const
    {
        if (type == type_)
            store_(value);
        return type == type_;
    }

private:
    item_type type_;
    std::function<void(member_value&)> store_;
};

/// In the order of the stream. Empty for an unknown kind.
std::vector<object_reader::slot> object_reader::slots_of(object_kind kind)
{
    switch (kind) {
    case object_kind::clip:
        return {{item_type::varint_array, clip_.contour_counts},
                {item_type::point_array, clip_.points},
                {item_type::varint_array, clip_.extra_counts}};
    case object_kind::font:
        return {{item_type::string, font_.name},
                {item_type::string, font_.second_name},
                {item_type::varint, font_.value},
                {item_type::float32, font_.float_value},
                {item_type::byte_array, font_.bytes}};
    case object_kind::viewport:
        return {{item_type::string, viewport_.units}, {item_type::float64_array, viewport_.transform}};
    case object_kind::canvas: return {slot(item_type::int32, canvas_color_)};
    case object_kind::raster:
        return {{item_type::point, raster_.position},
                {item_type::varint, raster_.first},
                {item_type::varint, raster_.second},
                {item_type::varint, raster_.third}};
    case object_kind::text:
        return {{item_type::string, text_.text},          {item_type::point, text_.position},
                {item_type::varint, text_.value},         {item_type::float32, text_.second},
                {item_type::float32, text_.first},        {item_type::float32, text_.third},
                {item_type::varint_array, text_.advances}};
    case object_kind::polytriangle:
        return {{item_type::point_array, polytriangle_.points},
                {item_type::varint_array, polytriangle_.indices},
                {item_type::int32_array, polytriangle_.colors}};
    default: return {};
    }
}

void object_reader::read_object(object_kind kind)
{
    if (kind != object_kind::end) {
        if (slots_of(kind).empty())
            messages_->print(reader_message::unknown_object, static_cast<int>(kind));
        open_.push_back({kind});
    } else if (in_object()) {
        complete(open_.back().kind);
        open_.pop_back();
    }
}

void object_reader::read_member(item_type type, member_value value)
{
    if (!in_object() || !fill_next_slot(type, value))
        messages_->print(reader_message::unexpected_member);

    // The canvas stays open around the whole drawing, so it cannot wait for its end.
    if (type == item_type::int32 && in_object() && open_.back().kind == object_kind::canvas)
        sink_->begin_canvas(canvas_color_);
}

bool object_reader::fill_next_slot(item_type type, member_value& value)
{
    open_object& object = open_.back();
    std::vector<slot> const slots = slots_of(object.kind);
    if (object.members_read == slots.size() || !slots[object.members_read].fill(type, value))
        return false;

    ++object.members_read;
    return true;
}

void object_reader::complete(object_kind kind)
{
    switch (kind) {
    case object_kind::clip: return complete_clip();
    case object_kind::font: return complete_font();
    case object_kind::viewport: return complete_viewport();
    case object_kind::canvas: return;
    case object_kind::raster: return complete_raster();
    case object_kind::text: return complete_text();
    case object_kind::polytriangle: return complete_polytriangle();
    default: return messages_->print(reader_message::end_of_unknown_object, static_cast<int>(kind));
    }
}

void object_reader::complete_clip()
{
    auto [contour_counts, points, extra_counts] = std::exchange(clip_, {});
    if (contour_counts.empty() && points.empty())
        extra_counts.clear();
    sink_->clip(data_or_null(contour_counts), count(contour_counts), data_or_null(points), count(points),
                data_or_null(extra_counts), count(extra_counts));
}

void object_reader::complete_font()
{
    font_members const font = std::exchange(font_, {});
    if (font.bytes.size() != kFontBytes)
        return messages_->print(reader_message::malformed_font);

    sink_->define_font(font.name.c_str(), font.second_name.c_str(), static_cast<int>(font.value),
                       font.float_value, font.bytes.data());
}

void object_reader::complete_viewport()
{
    viewport_members const viewport = std::exchange(viewport_, {});
    if (viewport.transform.size() != kTransformSize)
        return messages_->print(reader_message::malformed_viewport);

    sink_->viewport(viewport.units.c_str(), viewport.transform.data());
}

void object_reader::complete_raster()
{
    raster_members const raster = std::exchange(raster_, {.position = raster_.position});
    sink_->raster(raster.position, raster.first, raster.second, raster.third);
}

void object_reader::complete_text()
{
    text_members const text = std::exchange(text_, {});
    sink_->text(text.text.c_str(), text.position, text.value, data_or_null(text.advances),
                count(text.advances), text.first, text.second, text.third, false);
}

void object_reader::complete_polytriangle()
{
    polytriangle_members const mesh = std::exchange(polytriangle_, {});
    u32 const point_count = count(mesh.points);
    bool const colors_fit = mesh.colors.empty() || mesh.colors.size() == point_count;
    bool const indices_fit =
        std::ranges::all_of(mesh.indices, [&](u32 index) { return index < point_count; });
    if (!colors_fit || !indices_fit)
        return messages_->print(reader_message::malformed_polytriangle);

    sink_->polytriangle(mesh.points.data(), data_or_null(mesh.colors), point_count, mesh.indices.data(),
                        count(mesh.indices));
}

} // namespace rhz
