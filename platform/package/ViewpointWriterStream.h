/*
 * Appends viewpoints to a list that it refers to but does not own, so the list must outlive the
 * stream.
 */
#pragma once

#include "package/ViewpointDefinition.h"

#include <cstdint>
#include <vector>

namespace zantrell::nimbrel::package {

class ViewpointWriterStream {
public:
    explicit ViewpointWriterStream(std::vector<ViewpointDefinition>& viewpoints) : viewpoints_(viewpoints) {}

    /// The viewpoint tree refers to the viewpoint by `index`.
    bool writeViewpoint(ViewpointDefinition const& viewpoint, std::uint32_t& index)
    {
        // Taken before the append, so the first viewpoint in an empty list gets 0.
        index = static_cast<std::uint32_t>(viewpoints_.size());
        viewpoints_.push_back(viewpoint);
        return true;
    }

private:
    std::vector<ViewpointDefinition>& viewpoints_;
};

} // namespace zantrell::nimbrel::package
