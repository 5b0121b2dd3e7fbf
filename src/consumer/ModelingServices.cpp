/*
 * Turns the consumer's options into the settings by which the host prepares a design.
 * ConfigureModelingServices writes straight into the caller's settings and leaves tessellation,
 * curves and units to a helper each. Some requests are fixed, because the exporters rely on them;
 * others are copied only when the options supply a value, and otherwise the settings keep what
 * they already had.
 */
#include "consumer/ModelingServices.h"

#include "conversion/ReadOnly.h"
#include "host/Assertion.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

namespace QMX {
namespace {

void ConfigureTessellation(GKMTessellationSettings const& wanted, EditableGKMTessellationSettings& settings)
{
    settings.SetTessellateGKMCurves(true);

    // A negative number means "not given" and leaves the setting alone, while zero counts as a
    // value: -1 is skipped, 0 is passed on. The same test guards the four settings below.
    if (wanted.SurfaceTolerance().value >= 0)
        settings.SetSurfaceTolerance(wanted.SurfaceTolerance());
    if (wanted.NormalTolerance() >= 0)
        settings.SetNormalTolerance(wanted.NormalTolerance());
    if (wanted.MaxEdgeLength().value >= 0)
        settings.SetMaxEdgeLength(wanted.MaxEdgeLength());
    if (wanted.GridAspectRatio() >= 0)
        settings.SetGridAspectRatio(wanted.GridAspectRatio());
    if (wanted.CurveTolerance().value >= 0)
        settings.SetCurveTolerance(wanted.CurveTolerance());

    // These have no "not given" state: the first two are fixed and the third is copied as it
    // stands.
    settings.SetFaceMeshSegment(true);
    settings.SetEdgeSegment(true);
    settings.SetUseQMXBrep(wanted.UseQMXBrep());
}

/// Straight curves come as they are, and the others tessellated.
void ConfigureCurveConversion(EditableGKMConversionSettings& settings)
{
    settings.SetWantLineGKMConversion(false);
    settings.SetWantRayGKMConversion(false);
    settings.SetWantPolylineGKMConversion(false);
    settings.SetWantEllipseGKMConversion(true);
    settings.SetWantCompositeGKMConversion(true);
    settings.SetWantNurbsGKMConversion(true);
}

// Scaling is requested in every case. Options that are null or do not want it lead to the root's
// display unit, not to an unscaled design.
EditableUnitScaleSettings ChooseUnitScale(UnitScaleSettings const* wanted)
{
    // Guards both uses of the pointer below, so a null one is never dereferenced.
    bool const isChosen = wanted != nullptr && wanted->WantUnitScale();

    EditableUnitScaleSettings settings;
    settings.SetWantUnitScale(true);
    settings.SetUnitScaleType(isChosen ? wanted->UnitScaleType() : UnitScaleTypeEnum::RootDisplayUnit);
    settings.SetConstantTargetUnit(isChosen ? wanted->ConstantTargetUnit() : UnitTypeEnum::Meter);
    return settings;
}

} // namespace

void ConfigureModelingServices(KPXConsumerOptions const& options, EditableModelingServiceSettings& services)
{
    AssertionHook();

    services.SetWantGKMTessellation(true);
    ConfigureTessellation(*ReadOnly::TessellationSettings(options), services.TessellationSettings());

    services.SetWantMixedObjectDispatchOrder(true);
    // Children reach the consumer before the object that contains them.
    services.DispatchOrderSettings().SetAllLevelDispatchOrderType(DispatchOrderTypeEnum::ChildrenFirst);

    ConfigureCurveConversion(services.ConversionSettings());

    if (options.FlattenSettings() != nullptr)
        services.SetFlattenSettings(*options.FlattenSettings());
    services.CreateUnitScaleSettingsForOneUnitFormat(ChooseUnitScale(options.UnitScaleSettings()));

    // The wish and its settings are separate: the wish alone turns the fix on with the settings
    // already there, and settings without the wish are ignored.
    if (options.WantFixLargeCoordinates()) {
        services.SetWantFixLargeCoordinates(true);
        if (options.FixLargeCoordinatesSettings() != nullptr)
            services.SetFixLargeCoordinatesSettings(*options.FixLargeCoordinatesSettings());
    }

    services.SetWantGeometrySplitByMaterial(true);
}

} // namespace QMX
