#pragma once

#include "host/Object.h"

namespace source {

/// The ids of what a consumer must have seen before the object: its children first, in their order, then its
/// styles, materials, cameras and so on. The members of a group or a layer are not among them.
QMX::IdSet ReferencesOf(QMX::IObject const& object);

} // namespace source
