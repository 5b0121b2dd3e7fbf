#pragma once

#include "host/NetAttributes.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

class IAssembly;
class IGeometricSet;
class IInstance;
class IPart;

/// What the design hides, recorded as its objects arrive, so that the walk can leave it out.
/// When viewpoints are exported any of them may show such an object: nothing is recorded, and all is visible.
class VisibilityFacts {
public:
    explicit VisibilityFacts(bool wantExportViewpoint) : recording_(!wantExportViewpoint) {}

    /// For a body, a sketch or an extension geometry.
    void RecordGeometry(IPlacedObject const& geometry);
    void RecordSet(IGeometricSet const& set);
    void RecordInstance(IInstance const& instance);
    void RecordAssembly(IAssembly const& assembly);
    void RecordPart(IPart const& part);

    /// For a root that shares objects with an earlier one, since the host hands those over only once.
    /// Bodies are left out: they are recorded when the walk has them written.
    void RecordAllWithin(IObject const& root, ObjectRegistry const& registry);

    /// Whether the body gets a fragment at this occurrence. The path need not name the body.
    bool IsVisible(UTF8String const& bodyId, IdSet const& occurrencePath) const;

    /// Whether a set, a sketch or an extension geometry hides its bodies without the path showing it.
    /// For one that is on the path `IsVisible` decides, since an override may show it again.
    bool IsHiddenOffPath(IPlacedObject const& container, IdSet const& occurrencePath) const;

private:
    void Record(IObject const& object);

    bool recording_;
    HierarchyAndVisibilityInfos hierarchyAndVisibility_;
};

} // namespace QMX
