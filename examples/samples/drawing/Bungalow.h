// The house that the sample `drawing` shows three times. Lengths are in millimetres.
#pragma once

#include "samples/drawing/Draftsman.h"

namespace samples::drawing {

struct Area {
    Position min;
    Position max;
};

inline constexpr Area kFootprint{{0, 0}, {12000, 8000}};

/// The gaps between them are the windows and the doors.
inline constexpr Area kWalls[] = {
    // South and north.
    {{0, 0}, {1500, 300}},
    {{4000, 0}, {5500, 300}},
    {{6400, 0}, {9000, 300}},
    {{10500, 0}, {12000, 300}},
    {{0, 7700}, {2000, 8000}},
    {{5000, 7700}, {8800, 8000}},
    {{10800, 7700}, {12000, 8000}},
    // West and east.
    {{0, 300}, {300, 7700}},
    {{11700, 300}, {12000, 7700}},
    // Inside.
    {{7400, 300}, {7550, 1900}},
    {{7400, 2800}, {7550, 3700}},
    {{7400, 4600}, {7550, 7700}},
    {{7550, 3100}, {11700, 3250}},
};

inline constexpr Area kWindows[] = {
    {{1500, 0}, {4000, 300}},
    {{9000, 0}, {10500, 300}},
    {{2000, 7700}, {5000, 8000}},
    {{8800, 7700}, {10800, 8000}},
};

/// A sheet with a definition: A3 at 1:50.
void AddFloorPlan(Draftsman& draftsman);
/// A 3D model.
void AddModel(source::Design& design);
/// A sheet without a definition, in metres.
void AddSitePlan(Draftsman& draftsman);

} // namespace samples::drawing
