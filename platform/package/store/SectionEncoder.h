#pragma once

#include "package/store/GeometryRecord.h"
#include "package/store/OpenGeometry.h"

#include <string>

namespace zantrell::nimbrel::package {

/// Replaces `bytes` by one array of a compacted geometry, as glTF wants it.
void EncodeSection(OpenGeometry const& geometry, Point3<double> const& origin, Section const& section,
                   std::string& bytes);

/// A position as it is stored.
inline Point3<float> FromOrigin(Point3<double> const& position, Point3<double> const& origin)
{
    return {static_cast<float>(position.x - origin.x), static_cast<float>(position.y - origin.y),
            static_cast<float>(position.z - origin.z)};
}

} // namespace zantrell::nimbrel::package
