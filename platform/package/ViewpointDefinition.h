#pragma once

#include <cstdint>
#include <optional>

namespace zantrell::nimbrel::package {

/// A saved view: where it looks from, and how the scene appears in it.
class ViewpointDefinition {
public:
    enum class RenderMode { Shaded = 0 };
    /// The kinds of primitive that are drawn, a bit for each.
    enum class PrimitiveDisplayFlags { None = 0, All = 255 };

    void setCameraDefinition(std::uint32_t index) { camera_ = index; }
    std::optional<std::uint32_t> getCameraDefinition() const { return camera_; }

    void setOverrideSet(std::uint32_t index) { overrideSet_ = index; }
    std::optional<std::uint32_t> getOverrideSet() const { return overrideSet_; }

    void setPrimitiveDisplayFlags(PrimitiveDisplayFlags flags) { displayFlags_ = flags; }
    PrimitiveDisplayFlags getPrimitiveDisplayFlags() const { return displayFlags_; }

    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    RenderMode getRenderMode() const { return renderMode_; }

private:
    std::optional<std::uint32_t> camera_;
    std::optional<std::uint32_t> overrideSet_;
    PrimitiveDisplayFlags displayFlags_ = PrimitiveDisplayFlags::None;
    RenderMode renderMode_ = RenderMode::Shaded;
};

} // namespace zantrell::nimbrel::package
