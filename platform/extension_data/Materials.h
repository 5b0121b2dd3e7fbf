// A style's ready-made material, and how an element uses a set of materials.
#pragma once

#include "extension_data/Reading.h"

namespace QMX {
namespace TrobelExtensionData {

/// A material in the viewer's JSON format, with the texture files that it names.
struct Trobel2JSONExtensionData {
    struct FileReference {
        /// The path below a material library's folder, and the texture's name in a package.
        UTF8String name;
        UTF8String fullPath;
        /// Whether the file came with the design rather than from a library.
        bool isUserTexture = false;
    };

    UTF8String json;
    std::vector<FileReference> fileReferences;

    UTF8String const& JSON() const { return json; }
    std::vector<FileReference> const& FileReferences() const { return fileReferences; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct TrobelVisualMaterial2JSONExtensionData : Trobel2JSONExtensionData {
    static constexpr std::string_view kTypeId = "6649895B-13FF-4084-A3C9-B6BC5143E05C";
};

} // namespace TrobelExtensionData

namespace MaterialSetUsageExtensionData {

// A code may lie outside its enumerators.
enum class LayerSetDirectionEnum { Axis1 = 0, Axis2 = 1, Axis3 = 2 };
enum class DirectionSenseEnum { Positive = 0, Negative = 1 };
enum class CardinalPointEnum {
    BottomLeft = 1,
    BottomCentre = 2,
    BottomRight = 3,
    MidDepthLeft = 4,
    MidDepthCentre = 5,
    MidDepthRight = 6,
    TopLeft = 7,
    TopCentre = 8,
    TopRight = 9,
    GeometricCentroid = 10,
    BottomInLineWithGeometricCentroid = 11,
    LeftInLineWithGeometricCentroid = 12,
    RightInLineWithGeometricCentroid = 13,
    TopInLineWithGeometricCentroid = 14,
    ShearCentre = 15,
    BottomInLineWithShearCentre = 16,
    LeftInLineWithShearCentre = 17,
    RightInLineWithShearCentre = 18,
    TopInLineWithShearCentre = 19,
};

struct MaterialLayerSetUsage {
    static constexpr std::string_view kTypeId = "F1C8273D-5A09-4E64-97B3-0D82E4A6C517";
    static constexpr std::string_view MaterialLayerSetUsageTypeId() { return kTypeId; }

    UTF8String materialId;
    LayerSetDirectionEnum direction = LayerSetDirectionEnum::Axis1;
    DirectionSenseEnum sense = DirectionSenseEnum::Positive;
    double offset = 0;
    std::optional<double> referenceExtent;

    UTF8String const& MaterialId() const { return materialId; }
    LayerSetDirectionEnum LayerSetDirection() const { return direction; }
    DirectionSenseEnum DirectionSense() const { return sense; }
    double OffsetFromReferenceLine() const { return offset; }
    IsValueSpecifiedEnum ReferenceExtent(double& extent) const { return Answer(referenceExtent, extent); }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct MaterialProfileSetUsage {
    static constexpr std::string_view kTypeId = "83B6E0A5-C72F-49D8-A154-E69D1F3078BC";
    static constexpr std::string_view MaterialProfileSetUsageTypeId() { return kTypeId; }

    UTF8String materialId;
    std::optional<CardinalPointEnum> cardinalPoint;
    std::optional<double> referenceExtent;

    UTF8String const& MaterialId() const { return materialId; }
    IsValueSpecifiedEnum CardinalPoint(CardinalPointEnum& point) const
    {
        return Answer(cardinalPoint, point);
    }
    IsValueSpecifiedEnum ReferenceExtent(double& extent) const { return Answer(referenceExtent, extent); }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace MaterialSetUsageExtensionData
} // namespace QMX
