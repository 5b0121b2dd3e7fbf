/*
 * Gathers the stores, tables and lists that make up one package. Both stores are built on the same
 * folder, to which the geometry store keeps a reference, so the folder has to outlive this object.
 */
#pragma once

#include "package/AssetEntry.h"
#include "package/CameraDefinition.h"
#include "package/INamedItemNode.h"
#include "package/Metadata.h"
#include "package/OverrideSet.h"
#include "package/ViewpointDefinition.h"
#include "package/store/GeometryStore.h"
#include "package/store/MaterialStore.h"
#include "package/store/NodeTable.h"

#include <memory>
#include <vector>

namespace zantrell::nimbrel::package {

struct AssetRecord {
    AssetEntry entry;
    bool shared;
};

/// Everything that the streams have been given, and the document is made from.
struct Contents {
    explicit Contents(PackageFolder& folder) : geometry(folder), materials(folder) {}

    GeometryStore geometry;
    MaterialStore materials;
    // Starts as an empty table, so it can be read before one is given. The table is const through
    // this pointer.
    std::shared_ptr<NodeTable const> nodes = std::make_shared<NodeTable>();
    std::vector<CameraDefinition> cameras;
    std::vector<ViewpointDefinition> viewpoints;
    std::vector<INamedItemNode::Leaf> viewpointTree;
    std::vector<OverrideSet> overrideSets;
    Metadata metadata;
    std::vector<AssetRecord> assets;
};

} // namespace zantrell::nimbrel::package
