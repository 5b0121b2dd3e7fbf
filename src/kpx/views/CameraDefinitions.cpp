/*
 * Builds package camera definitions from three sources: a camera of the model, one kept in
 * extension data, and the bounding box of the scene. The two conversions bring positions, targets
 * and orthographic heights into the document unit, but leave directions, angles and ratios
 * unscaled. CameraFacing takes the box as it comes and derives the whole camera from its centre
 * and diagonal.
 */
#include "kpx/views/CameraDefinitions.h"

#include "kpx/views/Conversions.h"

namespace QMX {
namespace {

using NumericConverter::DoubleToFloat;
using zantrell::nimbrel::package::BoundingBox;
using zantrell::nimbrel::package::CameraDefinition;
using zantrell::nimbrel::package::Point3;

constexpr float kGeneratedFieldOfView = 0.4F;

CameraDefinition DefinitionWith(bool perspective)
{
    using Projection = CameraDefinition::Projection;
    return CameraDefinition(perspective ? Projection::Perspective : Projection::Orthographic);
}

/// The target distance cancels out, so it may be 0.
double VerticalAngle(double horizontalAngle, double aspectRatio)
{
    // Angles are in radians. A horizontal angle of pi/2 has a half-angle tangent of 1; an aspect
    // ratio of 2 halves that to 0.5, which gives about 0.927, or 53 degrees. A ratio of 1 returns
    // the angle unchanged.
    return 2 * std::atan(std::tan(horizontalAngle / 2) / aspectRatio);
}

void ConvertLens(ICamera const& camera, double scale, CameraDefinition& definition)
{
    double const aspectRatio = Ask(camera, &ICamera::AspectRatio).value_or(1);
    definition.setAspectRatio(DoubleToFloat(aspectRatio));

    // Sets only the value that the projection uses. One that the source lacks is not set, so the
    // definition keeps what it was constructed with.
    if (camera.IsPerspective()) {
        if (std::optional<double> const angle = Ask(camera, &ICamera::ViewAngle))
            definition.setFieldOfView(DoubleToFloat(VerticalAngle(*angle, aspectRatio)));
    } else if (std::optional<double> const height = Ask(camera, &ICamera::OrthographicHeight)) {
        definition.setOrthographicHeight(DoubleToFloat(*height * scale));
    }
}

} // namespace

CameraDefinition ConvertCamera(ICamera const& camera, UnitTypeEnum documentUnit)
{
    double const scale =
        LengthScale(Ask(camera, &IUnit::LengthUnit).value_or(UnitTypeEnum::Unknown), documentUnit);
    // Still in the camera's own unit, so the scale is applied after the eye point is added. With
    // the eye at the origin, a distance of 5000 and a scale of 0.001, the target lies 5 units
    // away. The fallback of 1 keeps the target apart from the eye.
    Vector const toTarget = camera.ViewDirection() * Ask(camera, &ICamera::TargetDistance).value_or(1);

    CameraDefinition definition = DefinitionWith(camera.IsPerspective());
    definition.setPosition(ToFloats(camera.EyePoint() * scale));
    definition.setTarget(ToFloats((camera.EyePoint() + toTarget) * scale));
    definition.setUpDirection(ToFloats(camera.UpVector()));
    ConvertLens(camera, scale, definition);
    return definition;
}

CameraDefinition ConvertCamera(KPXConsumerExtensionData::KPXCameraExtensionData const& camera,
                               UnitTypeEnum documentUnit)
{
    using namespace KPXConsumerExtensionData;
    double const scale = LengthScale(camera.CameraUnit(), documentUnit);

    // Any projection type other than Orthographic becomes perspective. Unlike for a model's
    // camera, the field of view and the orthographic height are both set below, whatever the
    // projection.
    CameraDefinition definition = DefinitionWith(camera.ProjectionType() != ProjectionTypeEnum::Orthographic);
    definition.setPosition(ToFloats(camera.CameraPosition() * scale));
    definition.setTarget(ToFloats(camera.TargetPosition() * scale));
    if (std::optional<Vector> const up = Ask(camera, &KPXCameraExtensionData::CameraUpVector))
        definition.setUpDirection(ToFloats(*up));
    definition.setFieldOfView(DoubleToFloat(camera.FOV()));
    definition.setAspectRatio(DoubleToFloat(camera.AspectRatio()));
    definition.setOrthographicHeight(DoubleToFloat(camera.OrthoHeight() * scale));
    return definition;
}

CameraDefinition CameraFacing(BoundingBox<float> const& box, std::optional<Vector> const& up)
{
    Point3<float> const& min = box.getMin();
    Point3<float> const& max = box.getMax();
    Point3<float> const centre{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
    float const diagonal = std::hypot(max.x - min.x, max.y - min.y, max.z - min.z);
    // Half the diagonal is the radius of a sphere around the box. Dividing by the half angle
    // instead of its tangent places the camera slightly farther away, as 0.2 is less than
    // tan(0.2), about 0.2027.
    float const distance = (diagonal / 2) / (kGeneratedFieldOfView / 2);
    // Equal steps along the three axes add up to `distance`. For a box from 0 to 10 on each axis,
    // the diagonal is 17.32, the distance 43.3 and the offset 25, so the camera stands at (30, 30,
    // 30) and looks at (5, 5, 5).
    float const offset = distance / std::numbers::sqrt3_v<float>;

    CameraDefinition definition(CameraDefinition::Projection::Perspective);
    definition.setPosition({centre.x + offset, centre.y + offset, centre.z + offset});
    definition.setTarget(centre);
    if (up)
        definition.setUpDirection(ToFloats(*up));
    definition.setFieldOfView(kGeneratedFieldOfView);
    definition.setAspectRatio(1);
    definition.setOrthographicHeight(diagonal);
    return definition;
}

} // namespace QMX
