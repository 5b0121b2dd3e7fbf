// What the objects of a DGN source say about models, sheets and drawing order.
#pragma once

#include "extension_data/Reading.h"

namespace QMX {
namespace DgnExtensionData {

struct GeometryInfo {
    static constexpr std::string_view kTypeId = "0E6A1D34-7B52-4C19-8D40-5F3B9A27C681";

    bool treatedAs2d = false;
    std::int64_t displayPriority = 0;

    bool TreatedAs2d() const { return treatedAs2d; }
    /// Lower priorities are drawn first.
    std::int64_t NewDisplayPriority() const { return displayPriority; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct ComponentOrInstanceInfo {
    static constexpr std::string_view kTypeId = "A4F29C07-1E83-46D5-B92A-7C60D5E8143F";

    bool treatedAs2d = false;

    bool TreatedAs2d() const { return treatedAs2d; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct SheetDefinition {
    UTF8String name;
    UTF8String formName;
    std::int32_t sheetNumber = 0;
    double width = 0;
    double height = 0;
    /// Of the width and the height.
    UnitTypeEnum unit = UnitTypeEnum::Millimeter;
    /// In the model's unit; z is not used.
    std::optional<Position> origin;
    /// In radians.
    double rotation = 0;

    UTF8String const& Name() const { return name; }
    UTF8String const& FormName() const { return formName; }
    std::int32_t SheetNumber() const { return sheetNumber; }
    double Width() const { return width; }
    double Height() const { return height; }
    UnitTypeEnum UnitType() const { return unit; }
    bool HasOrigin() const { return origin.has_value(); }
    Position Origin() const { return origin.value_or(Position()); }
    double Rotation() const { return rotation; }
};

enum class ModelTypeEnum { Unknown = 0, Design = 1, Drawing = 2, Sheet = 3 };
enum class DimensionTypeEnum { Unknown = 0, TwoD = 1, ThreeD = 2 };

struct ModelInfo {
    static constexpr std::string_view kTypeId = "6B81E5F0-92C7-4A3E-85D1-3E0F74B6A92C";

    ModelTypeEnum modelType = ModelTypeEnum::Design;
    DimensionTypeEnum dimensionType = DimensionTypeEnum::ThreeD;
    bool isRoot = false;
    std::optional<SheetDefinition> sheet;
    double annotationScale = 1;

    ModelTypeEnum SrcModelType() const { return modelType; }
    DimensionTypeEnum SrcDimentionType() const { return dimensionType; }
    bool IsRoot() const { return isRoot; }
    bool HasSheetDefinition() const { return sheet.has_value(); }
    SheetDefinition GetSheetDefinition() const { return sheet.value_or(SheetDefinition()); }
    double AnnotationScaleFactor() const { return annotationScale; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct ActiveModel {
    static constexpr std::string_view kTypeId = "D37C48A9-60B1-4F72-AE15-98B2C0F65D74";

    bool active = false;

    bool IsActiveModel() const { return active; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace DgnExtensionData

namespace DGNCurveMergeExtensionData {

/// Splits a curve, a mesh or a point cloud into the elements that it was merged from.
struct DGNCurveSegments {
    static constexpr std::string_view kTypeId = "29F5B0C8-D46E-4137-BC83-61A7E90F2B45";

    struct Segment {
        /// One past its last piece, polygon or point. It starts where the segment before it ends.
        std::uint32_t endElement = 0;
        std::int64_t displayPriority = 0;
        IdSet propertyIds;
    };
    std::vector<Segment> segments;

    std::size_t SegmentCount() const { return segments.size(); }
    /// Past the end these answer false and an empty list.
    bool SegmentAt(std::size_t index, std::uint32_t& endElement, std::int64_t& displayPriority) const;
    IdSet const& SegmentPropertiesAt(std::size_t index) const;

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace DGNCurveMergeExtensionData

namespace ExtensionDataTypeIdDefinition {

constexpr std::string_view DGNModelInfoTypeId()
{
    return DgnExtensionData::ModelInfo::kTypeId;
}
constexpr std::string_view DGNComponentOrInstanceInfoTypeId()
{
    return DgnExtensionData::ComponentOrInstanceInfo::kTypeId;
}
constexpr std::string_view DGNGeometryInfoTypeId()
{
    return DgnExtensionData::GeometryInfo::kTypeId;
}
constexpr std::string_view DGNIsActiveModelTypeId()
{
    return DgnExtensionData::ActiveModel::kTypeId;
}
constexpr std::string_view DGNCurveDITypeId()
{
    return DGNCurveMergeExtensionData::DGNCurveSegments::kTypeId;
}

} // namespace ExtensionDataTypeIdDefinition
} // namespace QMX
