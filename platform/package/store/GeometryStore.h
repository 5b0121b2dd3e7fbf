#pragma once

#include "package/BoundingBox.h"
#include "package/store/GeometryRecord.h"
#include "package/store/OpenGeometry.h"
#include "package/store/PackFiles.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zantrell::nimbrel::package {

/// The geometry of a package: one that is open, and a record of each that has gone to disk.
class GeometryStore {
public:
    using NamedRecord = std::pair<std::string const, GeometryRecord>;

    explicit GeometryStore(PackageFolder& folder) : folder_(folder), packs_(folder) {}

    OpenGeometry& Open() { return open_; }
    PackFiles& Packs() { return packs_; }
    PackFiles const& Packs() const { return packs_; }

    /// Ends the open geometry, which must be of this kind.
    bool End(Primitive primitive, BoundingBox<float>& box);

    /// Null for a geometry that was not stored or has nothing to draw.
    NamedRecord const* FindDrawable(std::string const& name) const;
    /// In the order in which they were written.
    std::vector<NamedRecord const*> const& Drawables() const { return drawables_; }

private:
    /// Compacts the open geometry, records it, and writes it to the last pack.
    bool Store(Primitive primitive, BoundingBox<float>& box);
    bool WriteToPack(GeometryRecord& record);

    PackageFolder& folder_;
    PackFiles packs_;
    OpenGeometry open_;
    std::string sectionBytes_;
    std::unordered_map<std::string, GeometryRecord> records_;
    std::vector<NamedRecord const*> drawables_;
};

} // namespace zantrell::nimbrel::package
