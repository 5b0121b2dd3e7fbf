// A house of two storeys as an IFC model, in metres. Its front faces -Y, and +Z is up.
#pragma once

#include "source/Design.h"

#include <string>

namespace samples::building {

/// The outer faces of the walls run from the building's origin this far along X and Y.
inline constexpr double kLength = 10;
inline constexpr double kDepth = 7;
inline constexpr double kStoreyHeight = 2.8;
inline constexpr double kWallThickness = 0.3;

/// An IFC object with a name, and with the attributes that every such object has.
source::Instance& AddElement(source::Design& design, std::string const& id, std::string const& type,
                             std::string const& name, QMX::IdSet children, source::IfcFacts facts = {});

// Each of these answers the ids of the objects that it adds, for a storey or the site to contain.

/// The styles and materials that the others use, and the type of the walls.
void AddMaterials(source::Design& design);
/// The floor, the walls with their doors and windows, and the rooms. The ground floor is storey 0.
QMX::IdSet AddStoreyFabric(source::Design& design, int storey);
QMX::IdSet AddRoof(source::Design& design);

/// The kitchen's extract ducts, which make up the group `kSystemId`.
QMX::IdSet AddDucts(source::Design& design);
inline constexpr char kSystemId[] = "extract-system";

QMX::IdSet AddGrid(source::Design& design);
/// The lawn, and the drive with its alignment.
QMX::IdSet AddGrounds(source::Design& design);

} // namespace samples::building
