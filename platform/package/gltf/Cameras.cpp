/*
 * Writes camera definitions as glTF cameras, with lengths scaled to metres and clipping planes
 * derived from the distance to the target. Unusable values get fallbacks, and the definition
 * itself goes into the extras.
 */
#include "package/gltf/Cameras.h"

#include "package/io/CameraJson.h"
#include "package/store/Numbers.h"

#include <numbers>

namespace zantrell::nimbrel::package::gltf {

namespace {

/// A definition has no clipping planes. They are put this many times nearer or further than its target.
constexpr double kDepthRange = 1000;

double PositiveOr(double number, double fallback)
{
    // NaN fails the first comparison and so gets the fallback, as do zero and negative numbers.
    return number > 0 && IsUsable(number) ? number : fallback;
}

double TargetDistance(CameraDefinition const& camera)
{
    Point3<float> const& from = camera.getPosition();
    Point3<float> const& to = camera.getTarget();
    // A target that coincides with the position would give 0 and a near plane at 0, so the
    // distance is then taken as 1 unit.
    return PositiveOr(std::hypot(to.x - from.x, to.y - from.y, to.z - from.z), 1);
}

void WritePerspective(JsonWriter& json, CameraDefinition const& camera, double metresPerUnit)
{
    float const angle = camera.getFieldOfView();
    bool const isAngleSound = angle > 0 && angle < std::numbers::pi;
    json.Member("type", "perspective").Key("perspective").BeginObject();
    json.Member("yfov", isAngleSound ? angle : CameraDefinition().getFieldOfView());
    json.Member("aspectRatio", static_cast<float>(PositiveOr(camera.getAspectRatio(), 1)));
    // At 2000 units of 0.001 metres the target is 2 metres away and the near plane 0.002. No zfar
    // is written, which glTF takes as an infinite projection.
    json.Member("znear", TargetDistance(camera) * metresPerUnit / kDepthRange).EndObject();
}

void WriteOrthographic(JsonWriter& json, CameraDefinition const& camera, double metresPerUnit)
{
    double const height = PositiveOr(camera.getOrthographicHeight(), 1) * metresPerUnit;
    double const width = PositiveOr(camera.getAspectRatio(), 1) * height;
    json.Member("type", "orthographic").Key("orthographic").BeginObject();
    // glTF wants half the extents: a height of 4 with an aspect ratio of 1.5 gives 3 and 2.
    json.Member("xmag", width / 2).Member("ymag", height / 2).Member("znear", 0);
    json.Member("zfar", std::max(TargetDistance(camera) * metresPerUnit, height) * kDepthRange).EndObject();
}

} // namespace

void WriteCameras(JsonWriter& json, std::vector<CameraDefinition> const& cameras, double metresPerUnit)
{
    json.ObjectsIfAny("cameras", cameras, [&](CameraDefinition const& camera) {
        if (camera.getProjection() == CameraDefinition::Projection::Perspective)
            WritePerspective(json, camera, metresPerUnit);
        else
            WriteOrthographic(json, camera, metresPerUnit);
        WriteCamera(json.Key("extras"), camera);
    });
}

} // namespace zantrell::nimbrel::package::gltf
