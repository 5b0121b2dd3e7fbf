// The progress line that the host's worker process reads.
#pragma once

#include <cstdint>
#include <vector>

namespace zantrell::nimbrel::folivant {
class DesignTreeNode;
}

namespace QMX::ExporterUtil {

struct NodeProgress {
    zantrell::nimbrel::folivant::DesignTreeNode* node;
    std::int32_t percentage;
};

/// Sets each node's progress and prints one line for them all on standard output. Null nodes are left out.
void SendProgressMessage(std::vector<NodeProgress> const& progress);

} // namespace QMX::ExporterUtil
