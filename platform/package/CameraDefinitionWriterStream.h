#pragma once

#include "package/CameraDefinition.h"

#include <cstdint>
#include <vector>

namespace zantrell::nimbrel::package {

class CameraDefinitionWriterStream {
public:
    explicit CameraDefinitionWriterStream(std::vector<CameraDefinition>& cameras) : cameras_(cameras) {}

    /// Camera nodes and viewpoints refer to the camera by `index`.
    bool writeCameraDefinition(CameraDefinition const& camera, std::uint32_t& index)
    {
        index = static_cast<std::uint32_t>(cameras_.size());
        cameras_.push_back(camera);
        return true;
    }

private:
    std::vector<CameraDefinition>& cameras_;
};

} // namespace zantrell::nimbrel::package
