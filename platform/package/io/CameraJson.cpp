/*
 * Turns a camera definition into one JSON object whose members and their order do not depend on
 * the projection: field of view and orthographic height are both written.
 */
#include "package/io/CameraJson.h"

namespace zantrell::nimbrel::package {

void WriteCamera(JsonWriter& json, CameraDefinition const& camera)
{
    // Any projection other than Perspective is written as "orthographic".
    bool const isPerspective = camera.getProjection() == CameraDefinition::Projection::Perspective;
    json.BeginObject();
    json.Member("projection", isPerspective ? "perspective" : "orthographic");
    json.Member("position", camera.getPosition());
    json.Member("target", camera.getTarget());
    json.Member("up", camera.getUpDirection());
    json.Member("fieldOfView", camera.getFieldOfView());
    json.Member("aspectRatio", camera.getAspectRatio());
    json.Member("orthographicHeight", camera.getOrthographicHeight());
    json.EndObject();
}

} // namespace zantrell::nimbrel::package
