// How a document wants to be shown, and where in the world it stands.
#pragma once

#include "extension_data/Reading.h"

#include <array>

namespace QMX {
namespace KPXConsumerExtensionData {

struct RenderEnvironmentExtensionData {
    static constexpr std::string_view kTypeId = "EF0BDB38-74B8-4F8A-884F-C53507F548A2";

    UTF8String style;
    double exposureBias = 0;
    double exposureBase = 0;
    double rotation = 0;
    bool backgroundFromEnvironment = false;
    /// Red, green, blue and alpha from 0 to 1.
    std::array<double, 4> backgroundColor{0, 0, 0, 1};
    bool groundShadow = false;
    bool groundReflection = false;

    UTF8String const& Style() const { return style; }
    double ExposureBias() const { return exposureBias; }
    double ExposureBase() const { return exposureBase; }
    double Rotation() const { return rotation; }
    bool BackgroundFromEnvironment() const { return backgroundFromEnvironment; }
    std::array<double, 4> const& BackgroundColor() const { return backgroundColor; }
    bool GroundShadow() const { return groundShadow; }
    bool GroundReflection() const { return groundReflection; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

enum class ProjectionTypeEnum { Perspective = 0, Orthographic = 1 };

struct KPXCameraExtensionData {
    static constexpr std::string_view kTypeId = "C183B06B-A465-454B-B3AA-E212097A4EA6";

    ProjectionTypeEnum projection = ProjectionTypeEnum::Perspective;
    UnitTypeEnum unit = UnitTypeEnum::Unknown;
    Position position{0, 0, 1};
    Position target;
    std::optional<Vector> up;
    /// In radians.
    double fieldOfView = 0.8;
    double aspectRatio = 1;
    double orthoHeight = 1;
    Vector worldUp{0, 1, 0};
    Vector worldFront{0, 0, 1};

    ProjectionTypeEnum ProjectionType() const { return projection; }
    UnitTypeEnum CameraUnit() const { return unit; }
    Position const& CameraPosition() const { return position; }
    Position const& TargetPosition() const { return target; }
    IsValueSpecifiedEnum CameraUpVector(Vector& vector) const { return Answer(up, vector); }
    double FOV() const { return fieldOfView; }
    double AspectRatio() const { return aspectRatio; }
    double OrthoHeight() const { return orthoHeight; }
    Vector const& WorldUpVector() const { return worldUp; }
    Vector const& WorldFrontVector() const { return worldFront; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace KPXConsumerExtensionData

namespace AnimationExtensionData {

struct KorvelAnimation {
    static constexpr std::string_view kTypeId = "8C81962E-D234-49E1-BFAD-8A712802C89D";

    UTF8String data;
    IdSet paths;

    /// A JSON text that names the animated occurrences by their paths.
    UTF8String const& Data() const { return data; }
    /// Those paths, each the text of a JSON array of Base64 ids.
    IdSet const& PathSet() const { return paths; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace AnimationExtensionData

namespace SketchUpExtensionData {

struct GeolocationExtensionData {
    static constexpr std::string_view kTypeId = "CA795228-7B67-433D-81C7-E71B2936ECE0";

    /// In degrees.
    std::optional<double> latitude;
    std::optional<double> longitude;

    /// False, with the arguments left alone, unless both are given.
    bool GeoLocation(double& latitudeOut, double& longitudeOut) const;

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace SketchUpExtensionData

/// How a building's coordinates relate to those of its surroundings.
struct GeometryRepresentationContext {
    Matrix3d worldCoordinateSystem;
    UnitTypeEnum unit = UnitTypeEnum::Unknown;
    std::optional<Matrix3d> mapConversion;
    std::optional<Vector> trueNorth;
    std::optional<bool> applyTrueNorthRotation;

    Matrix3d const& WorldCoordinateSystem() const { return worldCoordinateSystem; }
    UnitTypeEnum WorldCoordinateSystemUnit() const { return unit; }
    IsValueSpecifiedEnum MapConversion(Matrix3d& matrix) const { return Answer(mapConversion, matrix); }
    IsValueSpecifiedEnum TrueNorth(Vector& north) const { return Answer(trueNorth, north); }
    IsValueSpecifiedEnum ShouldApplyTrueNorthRotation(bool& apply) const
    {
        return Answer(applyTrueNorthRotation, apply);
    }
};

namespace GeometryRepresentationContextExtensionData {

struct GeometryRepresentationContextInfo {
    static constexpr std::string_view kTypeId = "74412A32-F329-4096-AA62-F52D555135E3";

    /// An empty entry is a context of some other kind.
    std::vector<std::optional<GeometryRepresentationContext>> contexts;

    std::size_t RepresentationContextCount() const { return contexts.size(); }
    /// Null past the end, and for a context of another kind.
    GeometryRepresentationContext const* RepresentationContextAt(std::size_t index) const;

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace GeometryRepresentationContextExtensionData
} // namespace QMX
