// Draws the sheets of the sample `drawing`.
#pragma once

#include "source/Design.h"

#include <map>
#include <string>
#include <vector>

namespace samples::drawing {

using QMX::Position;
using Outline = std::vector<Position>;

/// A layer, and how everything on it looks. A higher priority is drawn over a lower one.
struct Pen {
    char const* layer;
    QMX::Color color;
    std::int64_t priority;
};

Outline Rectangle(Position const& min, Position const& max);
/// Counter-clockwise, from one angle in degrees to another.
Outline Arc(Position const& centre, double radius, double from = 0, double to = 360);

class Draftsman {
public:
    explicit Draftsman(source::Design& design) : design_(design) {}

    source::Design& Design() { return design_; }
    std::string NextId() { return "element-" + std::to_string(++count_); }

    // These add a body to the design. It shows once something on the sheet holds it.

    /// Without any piece yet.
    source::Curve& Curve(Pen const& pen, std::string_view name);
    source::Curve& Loop(Pen const& pen, std::string_view name, Outline outline);
    /// The outline is convex.
    source::Mesh& Fill(Pen const& pen, std::string_view name, Outline outline);
    source::Point& Dot(Pen const& pen, std::string_view name, Position const& at);
    source::PointCloud& Dots(Pen const& pen, std::string_view name, Outline points);
    /// See `Strokes` for the characters that there are.
    source::Curve& Text(Pen const& pen, std::string_view text, Position const& at, double height);

    /// Puts an object on the sheet.
    void Show(QMX::UTF8String const& id) { shown_.AddWithoutUniquenessCheck(id); }
    /// Puts an instance of a part on the sheet, for the caller to place.
    source::Instance& Stamp(QMX::UTF8String const& symbol);

    /// Adds an assembly of all that was shown since the last call.
    source::Assembly& Gather();

private:
    /// Adds the layer, and a colour under the layer's name, when the pen is first used.
    source::Layer& LayerOf(Pen const& pen);
    template <class Body>
    Body& DrawnWith(Pen const& pen, std::string_view name, Body& body);

    source::Design& design_;
    int count_ = 0;
    QMX::IdSet shown_;
    std::map<std::string, source::Layer*> layers_;
};

} // namespace samples::drawing
