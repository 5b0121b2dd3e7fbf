/*
 * Generates the JSON conversions of the DGN readers from their field lists, and looks up single
 * segments of merged elements by index.
 */
#include "extension_data/Dgn.h"

#include "extension_data/Json.h"

namespace QMX::DgnExtensionData {

// SheetDefinition gets fields only, as it is read and written as a part of ModelInfo.
QMX_JSON_READER(GeometryInfo, treatedAs2d, displayPriority)
QMX_JSON_READER(ComponentOrInstanceInfo, treatedAs2d)
QMX_JSON_FIELDS(SheetDefinition, name, formName, sheetNumber, width, height, unit, origin, rotation)
QMX_JSON_READER(ModelInfo, modelType, dimensionType, isRoot, sheet, annotationScale)
QMX_JSON_READER(ActiveModel, active)

} // namespace QMX::DgnExtensionData

namespace QMX::DGNCurveMergeExtensionData {

QMX_JSON_FIELDS(DGNCurveSegments::Segment, endElement, displayPriority, propertyIds)
QMX_JSON_READER(DGNCurveSegments, segments)

bool DGNCurveSegments::SegmentAt(std::size_t index, std::uint32_t& endElement,
                                 std::int64_t& displayPriority) const
{
    // On false, both output arguments keep what the caller had in them.
    if (index >= segments.size())
        return false;
    endElement = segments[index].endElement;
    displayPriority = segments[index].displayPriority;
    return true;
}

IdSet const& DGNCurveSegments::SegmentPropertiesAt(std::size_t index) const
{
    // `Empty` has to return a reference: with a value, this expression would be a temporary and
    // the caller's reference would dangle.
    return index < segments.size() ? segments[index].propertyIds : IdSet::Empty();
}

} // namespace QMX::DGNCurveMergeExtensionData
