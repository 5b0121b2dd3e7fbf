#pragma once

#include "host/IdSet.h"

#include <vector>

namespace QMX {

/// Whether each of a view's override paths gives way to a later one: one that is longer and that, from the
/// first place where it holds the path's first id, goes on with the rest of the path. An empty path never
/// does. The cost grows with the number of paths, not with its square.
std::vector<bool> ContainedInLaterPath(std::vector<IdSet const*> const& paths);

} // namespace QMX
