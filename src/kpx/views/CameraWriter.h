#pragma once

#include "host/Views.h"
#include "package/BoundingBox.h"
#include "package/CameraDefinition.h"
#include "toolkit/IdMap.h"
#include "toolkit/ObjectRegistry.h"

#include <optional>

namespace zantrell::nimbrel::package {
class InstanceTreeNode;
class Package;
} // namespace zantrell::nimbrel::package

namespace QMX {

class BubbleFileWriter;
class SceneMetadata;

/// Writes cameras as nodes below the root of the instance tree. Of several default cameras the last holds.
class CameraWriter {
public:
    /// The manifest writer may be null.
    CameraWriter(zantrell::nimbrel::package::Package& package,
                 zantrell::nimbrel::package::InstanceTreeNode& treeRoot, SceneMetadata& metadata,
                 ObjectRegistry const& registry, BubbleFileWriter* manifest)
        : package_(package), treeRoot_(treeRoot), metadata_(metadata), registry_(registry),
          manifest_(manifest)
    {}

    /// Remembers the first camera of an active view, in place of that of an earlier one.
    void NoteView(IView const& view);
    bool HasActiveViewCamera() const { return !activeViewCameraId_.IsEmpty(); }

    /// Writes the registered cameras among the ids, and lists them in the manifest. The camera of the active
    /// view becomes the default.
    void ProcessCameras(IdSet const& cameraIds, UnitTypeEnum documentUnit);
    /// The index under which a camera was first written.
    std::optional<std::uint32_t> IndexOf(std::string_view cameraId) const;

    /// Answers whether the file carries a camera, which then is the default and sets the world vectors.
    bool CameraFromExtensionData(IObject const& file);
    /// Writes the world vectors, and a default camera that sees all of the model.
    void CreateDefaultCamera(zantrell::nimbrel::package::BoundingBox<float> const& modelBounds);

private:
    enum class Role { Plain, Default };

    /// Answers the camera's index.
    std::uint32_t AddCameraNode(zantrell::nimbrel::package::CameraDefinition const& definition, Role role);

    zantrell::nimbrel::package::Package& package_;
    zantrell::nimbrel::package::InstanceTreeNode& treeRoot_;
    SceneMetadata& metadata_;
    ObjectRegistry const& registry_;
    BubbleFileWriter* manifest_;

    UTF8String activeViewCameraId_;
    IdMap<std::uint32_t> indices_;
};

} // namespace QMX
