// The visibility and the styles that an occurrence ends up with.
//
// An override matches when its path is a run of consecutive ids anywhere in the occurrence path. Both
// computations cost by the path's length, not by the number of overrides.
#pragma once

#include "host/Object.h"
#include "host/PathMap.h"

#include <unordered_set>

namespace QMX {

/// Where net styles come from.
enum class NetStylesKind { Override = 0, Instance = 1, Component = 2, Body = 3, None = 4 };

struct NetStylesInfo {
    NetStylesKind kind = NetStylesKind::None;
    IdSet styleIds;
};

using StyleOverrideMap = PathMap<NetStylesInfo>;

struct InstanceInfo {
    bool visible = true;
    UTF8String instancedObjectId;
};

/// The facts from which net visibility is computed. A later fact replaces an earlier one.
class HierarchyAndVisibilityInfos {
public:
    void SetInvisibleGeometry(UTF8String const& id);
    void SetGSIdToVisibility(UTF8String const& geometricSetId, bool visible);
    void SetInsIdToInsInfo(UTF8String const& instanceId, InstanceInfo const& info);
    void SetPathToOverrideVisibility(IdSet const& path, bool visible);
    /// Has no effect here: a path names every instance on it, and a component cannot be hidden.
    void SetCompIdToCompIsAssembly(UTF8String const& /*componentId*/, bool /*isAssembly*/) {}

    /// What was recorded for the id itself, without any override.
    bool IsHiddenGeometry(UTF8String const& id) const { return hiddenGeometry_.contains(id); }
    bool IsHiddenSetOrInstance(UTF8String const& id) const { return hiddenContainers_.contains(id); }
    PathMap<bool> const& Overrides() const { return overrides_; }

private:
    void SetContainerVisibility(UTF8String const& id, bool visible);

    std::unordered_set<UTF8String> hiddenGeometry_;
    std::unordered_set<UTF8String> hiddenContainers_;
    PathMap<bool> overrides_;
};

namespace NetAttributeUtil {

/// False when an id on the path is hidden. An override replaces the visibility of its last id; of several,
/// the one that starts outermost counts. Unknown ids and the empty path are visible. Without
/// `includeGeometry`, only sets, instances and overrides can hide.
bool ComputeNetVisibility(IdSet const& path, HierarchyAndVisibilityInfos const& infos, bool includeGeometry);

/// The first of these that has styles: the override that starts outermost (of several, the longest); the
/// outermost instance; the body at the end of the path; the innermost component or set, the occurrence
/// object being the last. That object may be null, and ids that `objects` lacks are passed over.
NetStylesInfo ComputeNetStyles(IObject const* occurrenceObject, IdSet const& path,
                               StyleOverrideMap const& overrides, ObjectMap const& objects);

inline bool NetStylesPriorityHigherThanBodyLevel(NetStylesInfo const& styles)
{
    return styles.kind == NetStylesKind::Override || styles.kind == NetStylesKind::Instance;
}

} // namespace NetAttributeUtil
} // namespace QMX
