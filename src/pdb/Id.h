#pragma once

#include <cstdint>

namespace pdb {

/// The number of an entity, attribute, value or property row. Each kind counts 1, 2, 3 ... in the order of
/// insertion; 0 means none, or failure.
using Id = std::int64_t;

} // namespace pdb
