// What a consumer asks the host to do to a design before streaming it.
// Each class is a copyable value with getters; its `Editable` form adds the setters.
#pragma once

#include "host/Units.h"

#include <optional>

namespace QMX {

/// A negative value leaves the choice to the host.
struct Tolerance {
    // The default is negative, so a default Tolerance leaves the choice to the host, whatever
    // `relative` says. With `relative` set, 0.01 on a body of size 200 means a length of 2.
    double value = -1;
    /// Whether the value is a fraction of the body's size rather than a length.
    bool relative = false;

    // Compares both members exactly. Tolerances of -1 and -2 both leave the choice to the host and
    // still differ, as do two of -1 with different `relative` flags.
    friend bool operator==(Tolerance const&, Tolerance const&) = default;
};

/// A negative number leaves the choice to the host.
class GKMTessellationSettings {
public:
    Tolerance SurfaceTolerance() const { return surfaceTolerance_; }
    double NormalTolerance() const { return normalTolerance_; }
    Tolerance MaxEdgeLength() const { return maxEdgeLength_; }
    double GridAspectRatio() const { return gridAspectRatio_; }
    Tolerance CurveTolerance() const { return curveTolerance_; }
    bool TessellateGKMCurves() const { return tessellateGKMCurves_; }
    bool FaceMeshSegment() const { return faceMeshSegment_; }
    bool EdgeSegment() const { return edgeSegment_; }
    bool UseQMXBrep() const { return useQMXBrep_; }

protected:
    Tolerance surfaceTolerance_;
    // Needs its own -1: unlike a Tolerance, a plain double has no default that means the host's
    // choice, and 0 would count as a chosen value.
    double normalTolerance_ = -1;
    Tolerance maxEdgeLength_;
    double gridAspectRatio_ = -1;
    Tolerance curveTolerance_;
    bool tessellateGKMCurves_ = false;
    bool faceMeshSegment_ = false;
    bool edgeSegment_ = false;
    bool useQMXBrep_ = false;
};

// Adds setters but no fields, so copying it into a GKMTessellationSettings keeps every value. The
// setters store what they get without a range check, and each leaves the other fields alone.
class EditableGKMTessellationSettings : public GKMTessellationSettings {
public:
    void SetSurfaceTolerance(Tolerance value) { surfaceTolerance_ = value; }
    void SetNormalTolerance(double value) { normalTolerance_ = value; }
    void SetMaxEdgeLength(Tolerance value) { maxEdgeLength_ = value; }
    void SetGridAspectRatio(double value) { gridAspectRatio_ = value; }
    void SetCurveTolerance(Tolerance value) { curveTolerance_ = value; }
    void SetTessellateGKMCurves(bool value) { tessellateGKMCurves_ = value; }
    void SetFaceMeshSegment(bool value) { faceMeshSegment_ = value; }
    void SetEdgeSegment(bool value) { edgeSegment_ = value; }
    void SetUseQMXBrep(bool value) { useQMXBrep_ = value; }
};

class GKMConversionSettings {
public:
    bool WantLineGKMConversion() const { return wantLineGKMConversion_; }
    bool WantRayGKMConversion() const { return wantRayGKMConversion_; }
    bool WantPolylineGKMConversion() const { return wantPolylineGKMConversion_; }
    bool WantEllipseGKMConversion() const { return wantEllipseGKMConversion_; }
    bool WantCompositeGKMConversion() const { return wantCompositeGKMConversion_; }
    bool WantNurbsGKMConversion() const { return wantNurbsGKMConversion_; }

protected:
    // All start false, so a default object asks for no conversion, and each kind of curve has to
    // be asked for by itself.
    bool wantLineGKMConversion_ = false;
    bool wantRayGKMConversion_ = false;
    bool wantPolylineGKMConversion_ = false;
    bool wantEllipseGKMConversion_ = false;
    bool wantCompositeGKMConversion_ = false;
    bool wantNurbsGKMConversion_ = false;
};

class EditableGKMConversionSettings : public GKMConversionSettings {
public:
    void SetWantLineGKMConversion(bool value) { wantLineGKMConversion_ = value; }
    void SetWantRayGKMConversion(bool value) { wantRayGKMConversion_ = value; }
    void SetWantPolylineGKMConversion(bool value) { wantPolylineGKMConversion_ = value; }
    void SetWantEllipseGKMConversion(bool value) { wantEllipseGKMConversion_ = value; }
    void SetWantCompositeGKMConversion(bool value) { wantCompositeGKMConversion_ = value; }
    void SetWantNurbsGKMConversion(bool value) { wantNurbsGKMConversion_ = value; }
};

enum class DispatchOrderTypeEnum { Unordered = 0, ChildrenFirst = 1 };

class DispatchOrderSettings {
public:
    DispatchOrderTypeEnum AllLevelDispatchOrderType() const { return allLevelDispatchOrderType_; }

protected:
    DispatchOrderTypeEnum allLevelDispatchOrderType_ = DispatchOrderTypeEnum::Unordered;
};

class EditableDispatchOrderSettings : public DispatchOrderSettings {
public:
    void SetAllLevelDispatchOrderType(DispatchOrderTypeEnum value) { allLevelDispatchOrderType_ = value; }
};

class FlattenSettings {
public:
    bool WantFlatten() const { return wantFlatten_; }

protected:
    // Kept apart from the null that ModelingServiceSettings answers when no flatten settings were
    // given: a reader has to check the pointer first and then this flag, as either can say no.
    bool wantFlatten_ = false;
};

class EditableFlattenSettings : public FlattenSettings {
public:
    void SetWantFlatten(bool value) { wantFlatten_ = value; }
};

enum class UnitScaleTypeEnum {
    None = 0,
    /// Everything comes in the constant target unit.
    Constant = 1,
    /// Everything comes in the root's display unit, or in the constant target unit when it has none.
    RootDisplayUnit = 2,
};

// The three fields are not checked against one another. Constant needs a target unit, and
// RootDisplayUnit needs one too, as the fallback for a root without a display unit; the default
// target is Unknown.
class UnitScaleSettings {
public:
    bool WantUnitScale() const { return wantUnitScale_; }
    UnitScaleTypeEnum UnitScaleType() const { return unitScaleType_; }
    UnitTypeEnum ConstantTargetUnit() const { return constantTargetUnit_; }

protected:
    bool wantUnitScale_ = false;
    UnitScaleTypeEnum unitScaleType_ = UnitScaleTypeEnum::None;
    UnitTypeEnum constantTargetUnit_ = UnitTypeEnum::Unknown;
};

class EditableUnitScaleSettings : public UnitScaleSettings {
public:
    void SetWantUnitScale(bool value) { wantUnitScale_ = value; }
    // Choosing a type does not raise the flag: a request for one constant unit takes
    // SetWantUnitScale(true), SetUnitScaleType(Constant) and SetConstantTargetUnit, in any order.
    void SetUnitScaleType(UnitScaleTypeEnum value) { unitScaleType_ = value; }
    void SetConstantTargetUnit(UnitTypeEnum value) { constantTargetUnit_ = value; }
};

/// Coordinates beyond the threshold count as large.
class FixLargeCoordinatesSettings {
public:
    double Threshold() const { return threshold_; }

protected:
    double threshold_ = 1e5;
};

class EditableFixLargeCoordinatesSettings : public FixLargeCoordinatesSettings {
public:
    void SetThreshold(double value) { threshold_ = value; }
};

class ModelingServiceSettings {
public:
    // The flags and the settings groups are independent. WantFixLargeCoordinates can answer true
    // while FixLargeCoordinatesSettings answers null, so a reader has to test both.
    bool WantGKMTessellation() const { return wantGKMTessellation_; }
    bool WantMixedObjectDispatchOrder() const { return wantMixedObjectDispatchOrder_; }
    bool WantFixLargeCoordinates() const { return wantFixLargeCoordinates_; }
    bool WantGeometrySplitByMaterial() const { return wantGeometrySplitByMaterial_; }

    QMX::GKMTessellationSettings const& TessellationSettings() const { return tessellation_; }
    QMX::GKMConversionSettings const& ConversionSettings() const { return conversion_; }
    // The type is written with QMX:: because the getter carries the same name and hides it inside
    // the class. The reference points into this object and must not outlive it.
    QMX::DispatchOrderSettings const& DispatchOrderSettings() const { return dispatchOrder_; }

    /// These three are null until they are set.
    QMX::FlattenSettings const* FlattenSettings() const { return flatten_ ? &*flatten_ : nullptr; }
    // The pointer leads into the optional's own storage. Setting the group again assigns in place,
    // so an earlier pointer shows the new values, but an earlier null stays null.
    QMX::UnitScaleSettings const* UnitScaleSettings() const { return unitScale_ ? &*unitScale_ : nullptr; }
    QMX::FixLargeCoordinatesSettings const* FixLargeCoordinatesSettings() const
    {
        return fixLargeCoordinates_ ? &*fixLargeCoordinates_ : nullptr;
    }

protected:
    bool wantGKMTessellation_ = false;
    bool wantMixedObjectDispatchOrder_ = false;
    bool wantFixLargeCoordinates_ = false;
    bool wantGeometrySplitByMaterial_ = false;
    // Held in the editable form so that the derived class can hand out references for writing,
    // while the getters above show them as their read-only bases.
    EditableGKMTessellationSettings tessellation_;
    EditableGKMConversionSettings conversion_;
    EditableDispatchOrderSettings dispatchOrder_;
    std::optional<QMX::FlattenSettings> flatten_;
    std::optional<QMX::UnitScaleSettings> unitScale_;
    std::optional<QMX::FixLargeCoordinatesSettings> fixLargeCoordinates_;
};

class EditableModelingServiceSettings : public ModelingServiceSettings {
public:
    void SetWantGKMTessellation(bool value) { wantGKMTessellation_ = value; }
    void SetWantMixedObjectDispatchOrder(bool value) { wantMixedObjectDispatchOrder_ = value; }
    void SetWantFixLargeCoordinates(bool value) { wantFixLargeCoordinates_ = value; }
    void SetWantGeometrySplitByMaterial(bool value) { wantGeometrySplitByMaterial_ = value; }

    using ModelingServiceSettings::ConversionSettings;
    using ModelingServiceSettings::DispatchOrderSettings;
    using ModelingServiceSettings::TessellationSettings;
    // This overload would hide the const getter of the same name, so the using declarations bring
    // the base versions back for const objects. On a non-const object,
    // TessellationSettings().SetNormalTolerance(10) writes straight into it.
    EditableGKMTessellationSettings& TessellationSettings() { return tessellation_; }
    EditableGKMConversionSettings& ConversionSettings() { return conversion_; }
    EditableDispatchOrderSettings& DispatchOrderSettings() { return dispatchOrder_; }

    // Copies the settings, so later changes to the caller's object have no effect. The editable
    // form can be passed too, as its base holds all its data. No setter makes the group null
    // again.
    void SetFlattenSettings(QMX::FlattenSettings const& settings) { flatten_ = settings; }
    void CreateUnitScaleSettingsForOneUnitFormat(QMX::UnitScaleSettings const& settings)
    {
        unitScale_ = settings;
    }
    void SetFixLargeCoordinatesSettings(QMX::FixLargeCoordinatesSettings const& settings)
    {
        fixLargeCoordinates_ = settings;
    }
};

} // namespace QMX
