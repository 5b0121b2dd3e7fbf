/*
 * Turns a drawing stream into text and primitives that a test can compare. `Replay` lets the
 * library's reader pull bytes from a `MemoryInput` and call a `RecordingSink`. There each call
 * becomes one line of `calls`, while the setters of colour, weight, layer and database id also
 * update `current_`. Polylines, dots and polytriangles then copy `current_` into a primitive of
 * their own, so the order of the calls decides which attributes a primitive carries.
 */
#include "support/Drawing.h"

#include "rhz/rhz_package.h"
#include "support/Files.h"

#include <sstream>
#include <utility>

namespace rhz {

std::ostream& operator<<(std::ostream& out, point const& position)
{
    return out << '(' << position.x << ',' << position.y << ')';
}

} // namespace rhz

namespace support {
namespace {

// A type of its own, because a bare `u32` would be printed as a decimal number. The implicit
// constructor lets `ListAs` build one from each element.
struct Color {
    Color(rhz::u32 color) : value(color) {}

    rhz::u32 value;
};

std::ostream& operator<<(std::ostream& out, Color color)
{
    // The base sticks to a stream: without the return to decimal, a 16 written afterwards would
    // read "10". Leading zeros are not shown, so 0x000000FF is "ff".
    return out << std::hex << color.value << std::dec;
}

// `Shown` is the type each element is printed as: `int` keeps bytes from coming out as characters,
// and `Color` gives hexadecimal. A null array yields "[]" whatever the count.
template <class Shown, class Value>
std::string ListAs(Value const* values, std::size_t count)
{
    std::ostringstream out;
    // A global locale could group digits or use a decimal comma, and the recorded texts would
    // differ between machines.
    out.imbue(std::locale::classic());
    for (std::size_t i = 0; values && i < count; ++i)
        out << (i == 0 ? "" : " ") << Shown{values[i]};
    return '[' + out.str() + ']';
}

template <class Value>
std::string List(Value const* values, std::size_t count)
{
    return ListAs<Value>(values, count);
}

} // namespace

std::size_t MemoryOutput::write(void const* data, std::size_t count)
{
    bytes.append(static_cast<char const*>(data), count);
    return count;
}

std::size_t MemoryInput::read(void* data, std::size_t count)
{
    // `copy` takes the smaller of `count` and what is left. With 3 bytes left, a request for 8
    // returns 3, and the next one returns 0, which marks the end.
    std::size_t const copied = rest_.copy(static_cast<char*>(data), count);
    rest_.remove_prefix(copied);
    return copied;
}

// Joins the name and the arguments with single spaces. Floating-point arguments get the stream's
// default six significant digits, so 0.1234567 is recorded as "0.123457" and smaller differences
// do not show; a `bool` is 1 or 0.
template <class... Arguments>
void RecordingSink::Record(char const* name, Arguments const&... arguments)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << name;
    ((out << ' ' << arguments), ...);
    drawing_.calls.push_back(out.str());
}

void RecordingSink::Draw(Primitive::Kind kind, std::vector<point> points, std::vector<u32> indices)
{
    // Starts as a copy of `current_`, so later setters leave primitives that are already drawn as
    // they were.
    Primitive& primitive = drawing_.primitives.emplace_back(current_);
    primitive.kind = kind;
    primitive.points = std::move(points);
    primitive.indices = std::move(indices);
}

void RecordingSink::header(int major, int minor)
{
    Record("header", major, minor);
}

void RecordingSink::begin_canvas(u32 const& color)
{
    Record("begin_canvas", Color(color));
}

void RecordingSink::end_object()
{
    Record("end_object");
}

// Recorded only: a primitive has no fill, and its colour comes from `set_color` alone.
void RecordingSink::set_fill(u32 const& color)
{
    Record("set_fill", Color(color));
}

void RecordingSink::set_color(u32 const& color)
{
    Record("set_color", Color(color));
    current_.color = color;
}

void RecordingSink::set_line_weight(u32 weight)
{
    Record("set_line_weight", weight);
    current_.lineWeight = weight;
}

void RecordingSink::set_miter_angle(float angle)
{
    Record("set_miter_angle", angle);
}

void RecordingSink::set_miter_length(float length)
{
    Record("set_miter_length", length);
}

void RecordingSink::set_line_caps(u32 first, u8 second)
{
    // Widened so that the byte is printed as a number and not as a character.
    Record("set_line_caps", first, int{second});
}

void RecordingSink::set_line_join(u32 join)
{
    Record("set_line_join", join);
}

rhz::u32 RecordingSink::define_line_pattern(float const* values, std::size_t count)
{
    Record("define_line_pattern", List(values, count));
    // Every definition answers 0, so patterns can be told apart by the recorded calls but not by
    // their ids.
    return 0;
}

void RecordingSink::set_line_pattern(u32 id)
{
    Record("set_line_pattern", id);
}

rhz::u32 RecordingSink::define_font(char const* name, char const* secondName, int value, float floatValue,
                                    u8 const* tenBytes)
{
    // Reads `kFontBytes` bytes whenever the pointer is not null.
    Record("define_font", rhz::or_empty(name), rhz::or_empty(secondName), value, floatValue,
           ListAs<int>(tenBytes, rhz::kFontBytes));
    return 0;
}

void RecordingSink::set_font(u32 id)
{
    Record("set_font", id);
}

void RecordingSink::set_db_id(u32 id, u8 kind)
{
    Record("set_db_id", id, int{kind});
    current_.dbId = id;
}

void RecordingSink::set_layer(u32 layer)
{
    Record("set_layer", layer);
    current_.layer = layer;
}

void RecordingSink::set_link(u32 link)
{
    Record("set_link", link);
}

void RecordingSink::viewport(char const* units, double const* transform)
{
    Record("viewport", rhz::or_empty(units), List(transform, rhz::kTransformSize));
}

// Each array has its own count. The clip is not applied to anything: primitives drawn after it
// keep all their points.
void RecordingSink::clip(u32 const* contourCounts, u32 contourCount, point const* points, u32 pointCount,
                         u32 const* extra, u32 extraCount)
{
    Record("clip", List(contourCounts, contourCount), List(points, pointCount), List(extra, extraCount));
}

void RecordingSink::arc(point const& center, u32 major, u32 minor, double rotation, double start, double end)
{
    Record("arc", center, major, minor, rotation, start, end);
}

void RecordingSink::circle(point const& center, u32 radius)
{
    Record("circle", center, radius);
}

void RecordingSink::circular_arc(point const& center, u32 radius, double start, double end)
{
    Record("circular_arc", center, radius, start, end);
}

void RecordingSink::polyline(point const* points, u32 count)
{
    Record("polyline", List(points, count));
    // Copies the points, since the primitive outlives the caller's array. A count of 0 still adds
    // a primitive, one without points.
    Draw(Primitive::Kind::Polyline, {points, points + count});
}

void RecordingSink::dot(point const& position)
{
    Record("dot", position);
    Draw(Primitive::Kind::Dot, {position});
}

void RecordingSink::polytriangle(point const* points, u32 const* colors, u32 pointCount, u32 const* indices,
                                 u32 indexCount)
{
    // There is one colour for each point. These colours appear in the call only; the primitive
    // keeps the colour of the last `set_color`.
    Record("polytriangle", List(points, pointCount), ListAs<Color>(colors, pointCount),
           List(indices, indexCount));
    Draw(Primitive::Kind::Polytriangle, {points, points + pointCount}, {indices, indices + indexCount});
}

void RecordingSink::raster(point const& position, u32 first, u32 second, u32 third)
{
    Record("raster", position, first, second, third);
}

void RecordingSink::text(char const* text, point const& position, u32 value, u32 const* advances,
                         u32 advanceCount, float first, float second, float third, bool inOpenObject)
{
    Record("text", rhz::or_empty(text), position, value, List(advances, advanceCount), first, second, third,
           inOpenObject);
}

Drawing Replay(std::string_view stream)
{
    MemoryInput input(stream);
    RecordingSink sink;
    rhz::rhz_package::read_primary_graphics(&input, &sink);
    // Returns a copy, as the sink ends with this function.
    return sink.Recorded();
}

Drawing ReadDrawing(std::filesystem::path const& packageFolder)
{
    // The unpacked bytes are a temporary that lives until `Replay` returns, and the drawing keeps
    // no view into them.
    return Replay(ReadGzipFile(packageFolder / rhz::kPrimaryGraphicsFile));
}

} // namespace support
