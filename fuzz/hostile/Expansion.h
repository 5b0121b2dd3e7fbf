#pragma once

#include "source/Design.h"

namespace fuzz {

/// Whether instancing multiplies the design's objects into more occurrences than a quick conversion has.
bool Explodes(source::Design& design);

} // namespace fuzz
