/*
 * Turns simple drawing calls into objects of the design, each put on a pen's layer with the pen's
 * style and priority. The calls that make bodies go through DrawnWith, which gets the layer from
 * LayerOf. A body is on no sheet until its id is passed to Show or it is part of something shown.
 * Gather then takes what was shown and leaves the list empty for the next assembly.
 */
#include "samples/drawing/Draftsman.h"

#include "samples/drawing/Lettering.h"

#include <cmath>

namespace samples::drawing {

// Four corners, counter-clockwise and not closed. Loop adds the closing point.
Outline Rectangle(Position const& min, Position const& max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Gives 25 points for 24 chords. For a full circle the last point falls on the first.
Outline Arc(Position const& centre, double radius, double from, double to)
{
    constexpr int kChords = 24;
    Outline points;
    for (int chord = 0; chord <= kChords; ++chord) {
        double const angle = (from + (to - from) * chord / kChords) * QMX::MathUtil::kPI / 180;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

source::Layer& Draftsman::LayerOf(Pen const& pen)
{
    // A new name gets a null entry here, which marks the pen's first use. That entry already
    // counts in the size below, so the first layer is given 1.
    source::Layer*& layer = layers_[pen.layer];
    if (layer == nullptr) {
        design_.AddColor(pen.layer, pen.color);
        layer = &design_.AddLayer(NextId(), static_cast<std::int32_t>(layers_.size())).Named(pen.layer);
    }
    return *layer;
}

// Returns the body under its own type, so that callers can go on with calls for a curve or a mesh.
template <class Body>
Body& Draftsman::DrawnWith(Pen const& pen, std::string_view name, Body& body)
{
    LayerOf(pen).WithMember(body);
    return body.Named(name).WithStyle(pen.layer).WithPriority(pen.priority);
}

source::Curve& Draftsman::Curve(Pen const& pen, std::string_view name)
{
    return DrawnWith(pen, name, design_.AddCurve(NextId()));
}

// The outline must not be empty, as its first point is repeated to close it.
source::Curve& Draftsman::Loop(Pen const& pen, std::string_view name, Outline outline)
{
    outline.push_back(outline.front());
    return Curve(pen, name).Polyline(std::move(outline));
}

source::Mesh& Draftsman::Fill(Pen const& pen, std::string_view name, Outline outline)
{
    return DrawnWith(pen, name, design_.AddMesh(NextId(), source::FillShape(std::move(outline))));
}

source::Point& Draftsman::Dot(Pen const& pen, std::string_view name, Position const& at)
{
    return DrawnWith(pen, name, design_.AddPoint(NextId(), at));
}

source::PointCloud& Draftsman::Dots(Pen const& pen, std::string_view name, Outline points)
{
    return DrawnWith(pen, name, design_.AddPointCloud(NextId(), std::move(points)));
}

source::Curve& Draftsman::Text(Pen const& pen, std::string_view text, Position const& at, double height)
{
    // Scale and move apply to the curve as a whole, so the strokes are added just as Strokes gives
    // them. Subtracting the origin turns the position into a vector.
    source::Curve& curve = Curve(pen, text).Scaled(height, height, 1).Moved(at - Position());
    for (Outline& stroke : Strokes(text))
        curve.Polyline(std::move(stroke));
    return curve;
}

source::Instance& Draftsman::Stamp(QMX::UTF8String const& symbol)
{
    // Show records the id, so the caller can still place the returned instance.
    source::Instance& instance = design_.AddInstance(NextId(), symbol);
    Show(instance);
    return instance;
}

source::Assembly& Draftsman::Gather()
{
    // The exchange hands over the set and empties it in one step.
    return design_.AddAssembly(NextId(), std::exchange(shown_, {}));
}

} // namespace samples::drawing
