/*
 * Rebuilds drawing objects from a flat run of items. Objects are opened and ended on a stack, and
 * each value goes to the next member that the innermost object's kind expects. The values lie in
 * one set of members for each kind, not in the stack; when an object ends, its set is moved out,
 * checked and passed to the sink. The canvas alone is announced as soon as its color is read.
 * `held_bytes_` follows the arrays and texts in those sets, so they must change only through
 * `take` and `release`.
 */
#include "rhz/object_reader.h"

#include "rhz/reader_log.h"

#include <algorithm>
#include <utility>

namespace rhz {
namespace {

template <class Value>
Value const* data_or_null(std::vector<Value> const& values)
{
    // An empty vector's data() need not be null, so null is given explicitly for an array without
    // values.
    return values.empty() ? nullptr : values.data();
}

template <class Value>
u32 count(std::vector<Value> const& values)
{
    return static_cast<u32>(values.size());
}

template <class Value>
std::size_t held_by(Value const& /*scalar*/)
{
    return 0;
}

template <class Value>
std::size_t held_by(std::vector<Value> const& values)
{
    return values.size() * sizeof(Value);
}

std::size_t held_by(std::string const& text)
{
    return text.size();
}

} // namespace

std::span<item_type const> object_reader::members_of(object_kind kind)
{
    switch (kind) {
    case object_kind::clip: return clip_members::kTypes;
    case object_kind::font: return font_members::kTypes;
    case object_kind::viewport: return viewport_members::kTypes;
    case object_kind::canvas: return canvas_members::kTypes;
    case object_kind::raster: return raster_members::kTypes;
    case object_kind::text: return text_members::kTypes;
    case object_kind::polytriangle: return polytriangle_members::kTypes;
    default: return {};
    }
}

void object_reader::read_object(object_kind kind)
{
    if (kind != object_kind::end) {
        std::span<item_type const> const members = members_of(kind);
        // An unknown object is opened all the same, so that its end closes it and not the object
        // around it. It expects no members, so each value directly inside it is reported.
        if (members.empty())
            messages_->print(reader_message::unknown_object, static_cast<int>(kind));
        open_.push_back({kind, members});
    } else if (in_object()) {
        complete(open_.back().kind);
        open_.pop_back();
    }
}

void object_reader::read_member(item_type type, member_value value)
{
    if (!in_object() || !fill_next_member(type, value))
        messages_->print(reader_message::unexpected_member);

    // The canvas stays open around the whole drawing, so it cannot wait for its end.
    if (type == item_type::int32 && in_object() && open_.back().kind == object_kind::canvas)
        sink_->begin_canvas(canvas_.color);
}

bool object_reader::fill_next_member(item_type type, member_value& value)
{
    open_object& object = open_.back();
    // The count is tested first, as it would index past the list once all members are filled. A
    // value of the wrong type does not advance it, so the same member is still awaited when the
    // next value comes.
    if (object.members_read == object.members.size() || object.members[object.members_read] != type)
        return false;

    store(object.kind, object.members_read, value);
    ++object.members_read;
    return true;
}

/// The types of the value and the member agree, as the value was read by the member's type.
void object_reader::store(object_kind kind, std::size_t index, member_value& value)
{
    switch (kind) {
    case object_kind::clip: return store(clip_, index, value);
    case object_kind::font: return store(font_, index, value);
    case object_kind::viewport: return store(viewport_, index, value);
    case object_kind::canvas: return store(canvas_, index, value);
    case object_kind::raster: return store(raster_, index, value);
    case object_kind::text: return store(text_, index, value);
    case object_kind::polytriangle: return store(polytriangle_, index, value);
    default: return;
    }
}

template <class Members>
void object_reader::store(Members& members, std::size_t index, member_value& value)
{
    // Visits the members with a running position, and only the one at `index` takes the value. In
    // a text, index 3 reaches `second` and index 4 `first`, as `in_order` lists them.
    std::apply(
        [&](auto&... member) {
            std::size_t at = 0;
            ((at++ == index ? take(member, value) : void()), ...);
        },
        members.in_order());
}

/// What a member held before is given up, so that it no longer counts.
template <class Value>
void object_reader::take(Value& member, member_value& value)
{
    // A member can still hold a value when an object of the same kind opens inside another, or
    // after `forget_open`. If 3 points of 8 bytes give way to 2, the total falls by 24 and rises
    // by 16. The old size must be taken off before the assignment replaces it.
    held_bytes_ -= held_by(member);
    member = std::get<Value>(std::move(value));
    held_bytes_ += held_by(member);
}

/// The members as they were; they are left empty.
template <class Members>
Members object_reader::release(Members& members)
{
    // Counted off before the exchange, which leaves nothing to measure.
    std::apply([&](auto const&... member) { held_bytes_ -= (held_by(member) + ...); }, members.in_order());
    return std::exchange(members, {});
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
    auto [contour_counts, points, extra_counts] = release(clip_);
    // Extra counts without any contour or point are not passed on: the sink then gets null and 0
    // for all three arrays.
    if (contour_counts.empty() && points.empty())
        extra_counts.clear();
    sink_->clip(data_or_null(contour_counts), count(contour_counts), data_or_null(points), count(points),
                data_or_null(extra_counts), count(extra_counts));
}

void object_reader::complete_font()
{
    font_members const font = release(font_);
    // Tested after the release, so a font that is dropped leaves nothing behind for the next one.
    if (font.bytes.size() != kFontBytes)
        return messages_->print(reader_message::malformed_font);

    sink_->define_font(font.name.c_str(), font.second_name.c_str(), static_cast<int>(font.value),
                       font.float_value, font.bytes.data());
}

void object_reader::complete_viewport()
{
    viewport_members const viewport = release(viewport_);
    if (viewport.transform.size() != kTransformSize)
        return messages_->print(reader_message::malformed_viewport);

    sink_->viewport(viewport.units.c_str(), viewport.transform.data());
}

void object_reader::complete_raster()
{
    // The position stays for the next raster while the three numbers return to 0, so a raster that
    // ends before its position was read is handed over with the last one. Nothing is counted off,
    // as a raster holds scalars only.
    raster_members const raster = std::exchange(raster_, {.position = raster_.position});
    sink_->raster(raster.position, raster.first, raster.second, raster.third);
}

void object_reader::complete_text()
{
    text_members const text = release(text_);
    // The pointers lead into a local, so they are good only until this method returns.
    sink_->text(text.text.c_str(), text.position, text.value, data_or_null(text.advances),
                count(text.advances), text.first, text.second, text.third, false);
}

void object_reader::complete_polytriangle()
{
    polytriangle_members const mesh = release(polytriangle_);
    u32 const point_count = count(mesh.points);
    bool const colors_fit = mesh.colors.empty() || mesh.colors.size() == point_count;
    // Each index must name a point: with 4 points, 3 passes and 4 drops the whole mesh.
    bool const indices_fit =
        std::ranges::all_of(mesh.indices, [&](u32 index) { return index < point_count; });
    if (!colors_fit || !indices_fit)
        return messages_->print(reader_message::malformed_polytriangle);

    sink_->polytriangle(mesh.points.data(), data_or_null(mesh.colors), point_count, mesh.indices.data(),
                        count(mesh.indices));
}

} // namespace rhz
