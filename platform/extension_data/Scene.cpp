/*
 * Lists the JSON members of the readers for rendering, camera, animation and location data, and
 * defines the two queries that do more than hand out a field.
 */
#include "extension_data/Scene.h"

#include "extension_data/Json.h"

namespace QMX {
namespace KPXConsumerExtensionData {

QMX_JSON_READER(RenderEnvironmentExtensionData, style, exposureBias, exposureBase, rotation,
                backgroundFromEnvironment, backgroundColor, groundShadow, groundReflection)
QMX_JSON_READER(KPXCameraExtensionData, projection, unit, position, target, up, fieldOfView, aspectRatio,
                orthoHeight, worldUp, worldFront)

} // namespace KPXConsumerExtensionData

namespace AnimationExtensionData {

QMX_JSON_READER(KorvelAnimation, data, paths)

} // namespace AnimationExtensionData

namespace SketchUpExtensionData {

QMX_JSON_READER(GeolocationExtensionData, latitude, longitude)

bool GeolocationExtensionData::GeoLocation(double& latitudeOut, double& longitudeOut) const
{
    // Tests whether the values are present, not what they are, so a latitude of 0 on the equator
    // still counts as given.
    if (!latitude || !longitude)
        return false;
    latitudeOut = *latitude;
    longitudeOut = *longitude;
    return true;
}

} // namespace SketchUpExtensionData

QMX_JSON_FIELDS(GeometryRepresentationContext, worldCoordinateSystem, unit, mapConversion, trueNorth,
                applyTrueNorthRotation)

namespace GeometryRepresentationContextExtensionData {

QMX_JSON_READER(GeometryRepresentationContextInfo, contexts)

GeometryRepresentationContext const*
GeometryRepresentationContextInfo::RepresentationContextAt(std::size_t index) const
{
    // The bound comes first because indexing past the end is undefined. With two entries, the
    // second empty, index 0 gives a pointer into contexts, while 1 and 2 both give null.
    return index < contexts.size() && contexts[index] ? &*contexts[index] : nullptr;
}

} // namespace GeometryRepresentationContextExtensionData
} // namespace QMX
