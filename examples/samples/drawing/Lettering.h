// A host hands over text as curves. This is the font that it would have used.
#pragma once

#include "host/Vectors.h"

#include <string_view>
#include <vector>

namespace samples::drawing {

/// A line of text of height 1 that starts at the origin. The font has the capitals and digits that the
/// sample needs; any other character is a blank.
std::vector<std::vector<QMX::Position>> Strokes(std::string_view text);

} // namespace samples::drawing
