/*
 * Lists the JSON members of texture vertices and of exact shapes; planes, cylinders, lines and
 * circles have no ParseFromString of their own and travel inside TopologyGeometry.
 */
#include "extension_data/Shapes.h"

#include "extension_data/Json.h"

namespace QMX::KPXConsumerExtensionData {

QMX_JSON_READER(TextureVertex3DSet, vertices)

QMX_JSON_FIELDS(PlaneGeometry, point, normal)
QMX_JSON_FIELDS(CylinderGeometry, radius, point, axis)
QMX_JSON_FIELDS(LineGeometry, point, direction)
QMX_JSON_FIELDS(CircularArc, referenceAxis, startAngle, endAngle)
QMX_JSON_FIELDS(CircleGeometry, radius, center, normal, arc)
QMX_JSON_READER(TopologyGeometry, faces, edges, transform)

} // namespace QMX::KPXConsumerExtensionData
