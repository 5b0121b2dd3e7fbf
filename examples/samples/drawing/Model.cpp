/*
 * Builds the bungalow in millimetres from boxes: a slab whose top is at height 0, walls on it, and
 * for each window a parapet with glass above. The styles are added first, then each box takes one
 * by name, and the collected ids become a single part.
 */
#include "samples/drawing/Bungalow.h"

namespace samples::drawing {

void AddModel(source::Design& design)
{
    constexpr double kSlab = 200;
    constexpr double kSill = 900;
    constexpr double kCeiling = 2700;

    design.Universe().viewing = QMX::ViewingData{.up = QMX::Vector{0, 0, 1}, .front = QMX::Vector{0, -1, 0}};
    design.AddColor("Concrete", {175, 175, 170});
    design.AddColor("Plaster", {235, 225, 205});
    design.AddStyle("Glass", {.diffuse = QMX::Color(140, 190, 225), .opacity = 0.4});

    QMX::IdSet bodies;
    auto const raise = [&](char const* name, Area const& area, double bottom, double top, char const* style) {
        // The size of the set numbers the boxes, body-0 for the slab, so each id must enter it
        // before the next box is raised.
        std::string const id = "body-" + std::to_string(bodies.Size());
        design.AddBox(id, {area.min.x, area.min.y, bottom}, {area.max.x, area.max.y, top})
            .Named(name)
            .WithStyle(style);
        bodies.AddWithoutUniquenessCheck(id);
    };
    raise("Slab", kFootprint, -kSlab, 0, "Concrete");
    for (Area const& wall : kWalls)
        raise("Wall", wall, 0, kCeiling, "Plaster");
    for (Area const& window : kWindows) {
        raise("Parapet", window, 0, kSill, "Plaster");
        raise("Window", window, kSill, kCeiling, "Glass");
    }
    design.AddPart("model", bodies).Named("Bungalow").InUnit(QMX::UnitTypeEnum::Millimeter).AsDgnModel();
}

} // namespace samples::drawing
