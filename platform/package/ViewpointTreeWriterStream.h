#pragma once

#include "package/INamedItemNode.h"

#include <vector>

namespace zantrell::nimbrel::package {

class ViewpointTreeWriterStream {
public:
    explicit ViewpointTreeWriterStream(std::vector<INamedItemNode::Leaf>& leaves) : leaves_(leaves) {}

    /// Replaces a tree written earlier. The root may be destroyed afterwards.
    void writeTree(INamedItemNode const& root) { leaves_ = root.getLeafNodes(); }

private:
    std::vector<INamedItemNode::Leaf>& leaves_;
};

} // namespace zantrell::nimbrel::package
