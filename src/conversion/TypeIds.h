// The type ids of the extension data that a conversion asks the host for. Data with a reader has its id
// there, as `kTypeId`; the ids here are of data that says something just by being present.
#pragma once

#include <string_view>

namespace QMX {

class IdSet;
class KPXConsumerOptions;

namespace TypeIds {

/// On a root: the viewer's navigation hint is "Freeorbit".
inline constexpr std::string_view kFreeOrbit = "9E5358D0-F419-4224-8385-D5F9A9C56134";
/// On an instance or a geometric set: all the geometry below it shares one entity.
inline constexpr std::string_view kSharedEntity = "59CBC725-5491-48EF-ADDF-F2011189D6D1";
/// On an instance: its node is a box node.
inline constexpr std::string_view kBoxNode = "59CBC725-5491-48EF-ADDF-F2011189D6D2";

/// Appends every id to ask for. Only the two of associative objects are not repeated when already there.
void AppendSupported(KPXConsumerOptions const& options, IdSet& ids);

} // namespace TypeIds
} // namespace QMX
