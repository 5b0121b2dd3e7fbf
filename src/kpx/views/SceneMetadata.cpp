#include "kpx/views/SceneMetadata.h"

#include "conversion/TypeIds.h"
#include "extension_data/Scene.h"
#include "host/Assertion.h"
#include "host/Events.h"
#include "kpx/views/Conversions.h"
#include "kpx/views/ReferencePoint.h"
#include "toolkit/Units.h"

namespace QMX {
namespace {

using GeometryRepresentationContextExtensionData::GeometryRepresentationContextInfo;

constexpr Vector kZAxis{0, 0, 1};

constexpr char kFrontNotOrthogonal[] =
    "World Front vector is not orthogonal to the Up vector! Kpx consumer will give a calculated front vector "
    "that is orthogonal to the up vector";

GeometryRepresentationContext const* FirstContextOf(GeometryRepresentationContextInfo const& info)
{
    for (std::size_t i = 0; i < info.RepresentationContextCount(); ++i) {
        if (GeometryRepresentationContext const* const context = info.RepresentationContextAt(i))
            return context;
    }
    return nullptr;
}

/// The three axes, then the translation.
void AddColumns(zantrell::nimbrel::package::NumberPropertyArray& numbers, Matrix3d const& matrix)
{
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row)
            numbers.addValue(matrix.Element(row, column));
    }
}

} // namespace

void SceneMetadata::WriteDistanceUnit(UnitTypeEnum documentUnit)
{
    UTF8String const name = ExporterUtil::UnitDisplayName(documentUnit);
    if (name.IsEmpty())
        AssertionHook();
    else
        metadata_.setDistanceUnit(name.View());
}

void SceneMetadata::WriteWorldVectors()
{
    ViewingData const viewing = Viewing();
    std::optional<Vector> const up = Ask(viewing, &ViewingData::UpVector);
    if (up)
        metadata_.setWorldUpVector(ToFloats(*up));

    if (std::optional<Vector> const front = Ask(viewing, &ViewingData::FrontVector))
        metadata_.setWorldFrontVector(ToFloats(*front));
    else if (up)
        MakeFrontOrthogonalTo(*up);

    if (std::optional<Vector> const north = Ask(viewing, &ViewingData::NorthVector))
        metadata_.setWorldNorthVector(
            ToFloats(mapConversion_ ? MathUtil::TransformVector(*north, *mapConversion_) : *north));
}

void SceneMetadata::MakeFrontOrthogonalTo(Vector const& up)
{
    auto const front = metadata_.getWorldFrontVector();
    if (MathUtil::IsPerpendicular({front.x, front.y, front.z}, up, MathUtil::kZEROTOLERANCE))
        return;

    metadata_.setWorldFrontVector(ToFloats(up.Orthogonal()));
    if (eventManager_)
        eventManager_->Post(GeneralWarningEvent(ComponentRoleEnum::Consumer, kFrontNotOrthogonal));
}

void SceneMetadata::SetWorldVectors(Vector const& up, Vector const& front)
{
    metadata_.setWorldUpVector(ToFloats(up));
    metadata_.setWorldFrontVector(ToFloats(front));
}

void SceneMetadata::SetZUp()
{
    metadata_.setWorldUpVector(ToFloats(kZAxis));
}

std::optional<Vector> SceneMetadata::UniverseUpVector() const
{
    return Ask(Viewing(), &ViewingData::UpVector);
}

ViewingData SceneMetadata::Viewing() const
{
    return universe_ ? Ask(*universe_, &IUniverse::Viewing).value_or(ViewingData()) : ViewingData();
}

void SceneMetadata::SetDefaultCamera(std::uint32_t nodePathId)
{
    metadata_.setDefaultCamera(nodePathId);
}

void SceneMetadata::ApplyNavigationHint(IObject const& root)
{
    if (HasExtensionData(root, TypeIds::kFreeOrbit))
        metadata_.setNavigationModeHint("Freeorbit");
}

void SceneMetadata::ApplyRenderEnvironment(IObject const& root)
{
    auto const data = ReadExtensionData<KPXConsumerExtensionData::RenderEnvironmentExtensionData>(root);
    if (!data)
        return;

    metadata_.setRenderEnvironmentStyle(data->Style().View());
    metadata_.setRenderEnvironmentExposureBias(data->ExposureBias());
    metadata_.setRenderEnvironmentExposureBase(data->ExposureBase());
    metadata_.setRenderEnvironmentRotation(data->Rotation());
    metadata_.setRenderEnvironmentBackgroundFromEnvironment(data->BackgroundFromEnvironment());
    if (!data->BackgroundFromEnvironment()) {
        auto const [red, green, blue, alpha] = data->BackgroundColor();
        metadata_.setRenderEnvironmentBackgroundColor(red, green, blue, alpha);
    }
    metadata_.setRenderEnvironmentGroundShadow(data->GroundShadow());
    metadata_.setRenderEnvironmentGroundReflection(data->GroundReflection());
}

void SceneMetadata::ApplyGeolocation(IObject const& root)
{
    auto const data = ReadExtensionData<SketchUpExtensionData::GeolocationExtensionData>(root);
    double latitude = 0;
    double longitude = 0;
    if (data && data->GeoLocation(latitude, longitude))
        metadata_.setGeoReference({longitude, latitude, 0}, {});
}

void SceneMetadata::WriteReferencePointTransform(IModel const& assembly)
{
    auto const info = ReadExtensionData<GeometryRepresentationContextInfo>(assembly);
    GeometryRepresentationContext const* const context = info ? FirstContextOf(*info) : nullptr;
    if (!context)
        return;

    if (std::optional<Matrix3d> const conversion =
            Ask(*context, &GeometryRepresentationContext::MapConversion))
        mapConversion_ = conversion;
    UnitTypeEnum const unit = Ask(assembly, &IUnit::LengthUnit).value_or(UnitTypeEnum::Unknown);
    AddColumns(metadata_.setNumberPropertyArray("refPointTransform"),
               ReferencePointTransform(*context, unit, mapConversion_, UniverseUpVector().value_or(kZAxis)));
}

} // namespace QMX
