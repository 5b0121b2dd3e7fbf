// Drawing streams in memory, and a sink that remembers what it is given.
#pragma once

#include "rhz/geom_sink.h"
#include "rhz/stream.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace rhz {

std::ostream& operator<<(std::ostream& out, point const& position);

} // namespace rhz

namespace support {

struct MemoryOutput final : rhz::output_stream {
    std::size_t write(void const* data, std::size_t count) override;
    bool is_open() const override { return true; }

    std::string bytes;
};

/// Borrows its bytes.
class MemoryInput final : public rhz::input_stream {
public:
    explicit MemoryInput(std::string_view bytes) : rest_(bytes) {}

    std::size_t read(void* data, std::size_t count) override;
    bool is_open() const override { return true; }

private:
    std::string_view rest_;
};

/// A primitive of the kinds that sheets are drawn with, and the attributes that held when it was drawn.
struct Primitive {
    enum class Kind { Polyline, Dot, Polytriangle };

    Kind kind = Kind::Polyline;
    std::vector<rhz::point> points;
    std::vector<rhz::u32> indices;
    rhz::u32 dbId = 0;
    rhz::u32 color = 0xFF000000;
    rhz::u32 layer = 0;
    rhz::u32 lineWeight = 0;
};

struct Drawing {
    /// Every call as its name and arguments: "set_color ff0000ff", "polyline [(0,0) (3,4)]".
    /// Colours are hexadecimal, texts bare, and an array that is null or empty is "[]".
    std::vector<std::string> calls;
    std::vector<Primitive> primitives;
};

class RecordingSink final : public rhz::geom_sink {
public:
    using u8 = rhz::u8;
    using u32 = rhz::u32;
    using point = rhz::point;

    Drawing const& Recorded() const { return drawing_; }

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
    u32 define_font(char const* name, char const* secondName, int value, float floatValue,
                    u8 const* tenBytes) override;
    void set_font(u32 id) override;
    void set_db_id(u32 id, u8 kind) override;
    void set_layer(u32 layer) override;
    void set_link(u32 link) override;
    void viewport(char const* units, double const* transform) override;
    void clip(u32 const* contourCounts, u32 contourCount, point const* points, u32 pointCount,
              u32 const* extra, u32 extraCount) override;
    void arc(point const& center, u32 major, u32 minor, double rotation, double start, double end) override;
    void circle(point const& center, u32 radius) override;
    void circular_arc(point const& center, u32 radius, double start, double end) override;
    void polyline(point const* points, u32 count) override;
    void dot(point const& position) override;
    void polytriangle(point const* points, u32 const* colors, u32 pointCount, u32 const* indices,
                      u32 indexCount) override;
    void raster(point const& position, u32 first, u32 second, u32 third) override;
    void text(char const* text, point const& position, u32 value, u32 const* advances, u32 advanceCount,
              float first, float second, float third, bool inOpenObject) override;

private:
    template <class... Arguments>
    void Record(char const* name, Arguments const&... arguments);
    void Draw(Primitive::Kind kind, std::vector<point> points, std::vector<u32> indices = {});

    Drawing drawing_;
    Primitive current_;
};

/// What the reader makes of an uncompressed stream.
Drawing Replay(std::string_view stream);

/// The drawing of the package in a folder. Throws unless its stream is one whole gzip file.
Drawing ReadDrawing(std::filesystem::path const& packageFolder);

} // namespace support
