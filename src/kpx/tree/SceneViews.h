#pragma once

#include "host/Structure.h"

namespace QMX {

class CameraWriter;
class KPXConsumerOptions;
class ModelBounds;
class SceneMetadata;
class SceneUnits;
class ViewpointWriter;

/// Which cameras, viewpoints and metadata a scene gets, and in which order. Where two steps set the same
/// thing, such as the default camera, the later one holds. Each operation follows the walk of its model.
class SceneViews {
public:
    SceneViews(KPXConsumerOptions const& options, SceneMetadata& metadata, CameraWriter& cameras,
               ViewpointWriter& viewpoints, SceneUnits const& units, ModelBounds const& bounds)
        : options_(options), metadata_(metadata), cameras_(cameras), viewpoints_(viewpoints), units_(units),
          bounds_(bounds)
    {}

    bool WantsViewpoints() const;

    /// For each occurrence of an assembly or a part. Its cameras come only along with its viewpoints.
    void WriteViewsOf(IModel const& component);

    void FinishDocumentRoot(IFile const& file);
    void FinishPartRoot(IModel const& root);

private:
    void WriteDefaultCamera(IFile const& file);

    KPXConsumerOptions const& options_;
    SceneMetadata& metadata_;
    CameraWriter& cameras_;
    ViewpointWriter& viewpoints_;
    SceneUnits const& units_;
    ModelBounds const& bounds_;
};

} // namespace QMX
