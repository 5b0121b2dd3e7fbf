#pragma once

#include "host/Views.h"
#include "package/INamedItemNode.h"
#include "pdb/Id.h"
#include "toolkit/ObjectRegistry.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace zantrell::nimbrel::package {
class OverrideSetWriterStream;
class Package;
} // namespace zantrell::nimbrel::package

namespace QMX {

class CameraWriter;
class MaterialLibrary;

/// Writes saved views: a camera each, and the materials and visibility that they give to single nodes.
class ViewpointWriter {
public:
    /// Unless viewpoints are `wanted`, every operation does nothing.
    ViewpointWriter(bool wanted, zantrell::nimbrel::package::Package& package, CameraWriter const& cameras,
                    MaterialLibrary& materials, ObjectRegistry const& registry);

    bool IsWanted() const { return tree_ != nullptr; }

    /// Tells which entity an occurrence got, and whether the design shows it. The first call for a path
    /// holds.
    void NoteOccurrence(IdSet const& occurrencePath, pdb::Id entity, bool visible);

    /// Writes the registered views among the ids. They can refer to the cameras and occurrences known so far.
    void ProcessViewpoints(IdSet const& viewIds);

    /// Hands the names of the viewpoints to the package, before it closes.
    void WriteViewpointTree();

private:
    struct Target {
        std::size_t pathIndex;
        pdb::Id entity;
    };

    void WriteViewpoint(IView const& view);
    std::optional<std::uint32_t> CameraIndexOf(IView const& view) const;
    std::optional<std::uint32_t> WriteOverrideSet(IView const& view);
    void WriteMaterialOverrides(IView const& view);
    void WriteFlagOverrides(IView const& view);
    /// The paths that have a node and do not give way to a later path.
    std::vector<Target> TargetsOf(std::vector<IdSet const*> const& paths) const;

    zantrell::nimbrel::package::Package& package_;
    zantrell::nimbrel::package::OverrideSetWriterStream& overrides_;
    CameraWriter const& cameras_;
    MaterialLibrary& materials_;
    ObjectRegistry const& registry_;

    zantrell::nimbrel::package::INamedItemNode::Owner tree_;
    std::unordered_map<IdSet, pdb::Id> entities_;
    /// Borrows its paths from `entities_`. Every viewpoint lists these, in this order.
    std::map<std::reference_wrapper<IdSet const>, pdb::Id, std::less<IdSet>> hidden_;
};

} // namespace QMX
