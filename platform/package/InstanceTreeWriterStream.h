#pragma once

#include "package/InstanceTreeNode.h"

#include <memory>

namespace zantrell::nimbrel::package {

struct NodeTable;

class InstanceTreeWriterStream {
public:
    explicit InstanceTreeWriterStream(std::shared_ptr<NodeTable const>& nodes) : nodes_(nodes) {}

    /// Replaces a tree written earlier. The tree is not copied: the root may be destroyed afterwards, but no
    /// node may be changed.
    void writeInstanceTree(InstanceTreeNode const& root);

private:
    std::shared_ptr<NodeTable const>& nodes_;
};

} // namespace zantrell::nimbrel::package
