#pragma once

#include "host/Settings.h"
#include "host/Structure.h"
#include "package/Types.h"

namespace QMX {

/// The length unit of the scene, and the conversion into it of a root that is modelled in another.
class SceneUnits {
public:
    using Transform = zantrell::nimbrel::package::IAffineTransform;

    /// While it lives, what is placed is converted from the root's own unit into the document unit.
    class [[nodiscard]] RootScale {
    public:
        RootScale(SceneUnits& units, IModel const& root);
        ~RootScale() { units_.rootScale_.reset(); }
        RootScale(RootScale const&) = delete;
        RootScale& operator=(RootScale const&) = delete;

    private:
        SceneUnits& units_;
    };

    /// The settings may be null.
    explicit SceneUnits(UnitScaleSettings const* settings) : settings_(settings) {}

    /// `Unknown` until one is chosen.
    UnitTypeEnum DocumentUnit() const { return documentUnit_; }

    /// The unit into which the host converts everything, if it does; otherwise the root's display unit.
    void ChooseDocumentUnit(IModel const& root);
    /// These two choose only while the document unit is unknown.
    void FallBackOn(IModel const& model);
    void FallBackOnTargetUnit();

    /// For an inner node; null for null. Only the translation is converted, since the bodies are scaled.
    Transform::Owner ToRootTransform(Matrix3d const* matrix) const;
    /// A body's transform followed by the conversion; null when there is nothing to convert.
    Transform::Owner ScaledBodyTransform(Transform const& bodyTransform) const;

private:
    UnitScaleSettings const* settings_;
    UnitTypeEnum documentUnit_ = UnitTypeEnum::Unknown;
    UnitTypeEnum rootModelUnit_ = UnitTypeEnum::Unknown;
    Transform::Owner rootScale_;
};

} // namespace QMX
