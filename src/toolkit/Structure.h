// Questions about how a design's objects are put together.
#pragma once

#include "host/Structure.h"

#include <span>

namespace QMX::ExporterUtil {

/// Of an instance, a part, an assembly, a file or a geometric set. Empty for any other object, and for null.
std::span<UTF8String const> ChildIdsOf(IObject const* object);

/// Whether the configuration holds the curves of an alignment: its axis or its footprint.
bool IsAlignmentConfiguration(IConfig const& config);

} // namespace QMX::ExporterUtil
