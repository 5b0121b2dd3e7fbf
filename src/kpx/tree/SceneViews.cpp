/*
 * Writes cameras, viewpoints and scene metadata from what the walk has gathered. WriteViewsOf
 * serves single components, and the two Finish methods complete the scene for a document or a part
 * root. Cameras are processed before HasActiveViewCamera is asked, and the document unit and the
 * bounds must be settled by then, since one scales the cameras and the other frames the generated
 * one.
 */
#include "kpx/tree/SceneViews.h"

#include "kpx/tree/ModelBounds.h"
#include "kpx/tree/SceneUnits.h"
#include "kpx/views/CameraWriter.h"
#include "kpx/views/SceneMetadata.h"
#include "kpx/views/ViewpointWriter.h"

#include "conversion/ReadOnly.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

namespace QMX {

bool SceneViews::WantsViewpoints() const
{
    return viewpoints_.IsWanted();
}

void SceneViews::WriteViewsOf(IModel const& component)
{
    if (!WantsViewpoints() || !component.HasViews())
        return;
    cameras_.ProcessCameras(component.CameraIds(), units_.DocumentUnit());
    viewpoints_.ProcessViewpoints(component.ViewIds());
}

void SceneViews::FinishDocumentRoot(IFile const& file)
{
    metadata_.WriteDistanceUnit(units_.DocumentUnit());
    cameras_.ProcessCameras(file.CameraIds(), units_.DocumentUnit());
    viewpoints_.ProcessViewpoints(file.ViewIds());

    if (cameras_.HasActiveViewCamera())
        metadata_.WriteWorldVectors();
    if (WantsViewpoints())
        metadata_.ApplyNavigationHint(file);
    WriteDefaultCamera(file);

    metadata_.ApplyRenderEnvironment(file);
    metadata_.ApplyGeolocation(file);
    if (ReadOnly::ViewSTLAsZUp(options_))
        metadata_.SetZUp();
}

void SceneViews::WriteDefaultCamera(IFile const& file)
{
    // The options may want a camera that sees the whole model, in place of those of the source.
    if (!ReadOnly::GenerateDefaultCamera(options_)) {
        if (cameras_.HasActiveViewCamera())
            return;
        // Writes the file's own camera, if it carries one, as the default.
        if (cameras_.CameraFromExtensionData(file))
            return;
    }
    // Reached when the option asks for it, or when the source gave neither an active view camera
    // nor one in its extension data.
    cameras_.CreateDefaultCamera(bounds_.Get());
}

void SceneViews::FinishPartRoot(IModel const& root)
{
    metadata_.WriteDistanceUnit(units_.DocumentUnit());
    cameras_.ProcessCameras(root.CameraIds(), units_.DocumentUnit());

    // Here a camera of the source wins over the option, the reverse of WriteDefaultCamera, and
    // without the option a part may end up with no default camera.
    if (cameras_.HasActiveViewCamera())
        metadata_.WriteWorldVectors();
    else if (ReadOnly::GenerateDefaultCamera(options_))
        cameras_.CreateDefaultCamera(bounds_.Get());
    metadata_.ApplyNavigationHint(root);
}

} // namespace QMX
