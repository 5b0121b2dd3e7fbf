#pragma once

#include "source/StreamOrder.h"

namespace source {

/// When the batch's root is a 2D model, marks each of its objects as 2D: bodies and callouts with geometry
/// information of priority 0, the rest with component information. Layers, and objects that already carry DGN
/// information of any kind, are left alone.
void MarkSheetObjects(Batch const& batch);

} // namespace source
