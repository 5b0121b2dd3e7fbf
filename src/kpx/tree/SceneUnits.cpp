/*
 * Settles one length unit for the scene and converts a root that is modelled in another. The
 * document unit must be chosen before a RootScale is built, because the constructor compares the
 * two units just once. While `rootScale_` is set, the node and body transforms are converted;
 * while it is null, node matrices pass through unchanged.
 */
#include "kpx/tree/SceneUnits.h"

#include "host/Assertion.h"
#include "toolkit/Transforms.h"

namespace QMX {

SceneUnits::RootScale::RootScale(SceneUnits& units, IModel const& root) : units_(units)
{
    units.rootModelUnit_ = Ask(root, &IUnit::LengthUnit).value_or(UnitTypeEnum::Unknown);
    // Equal units leave `rootScale_` null, which is how both transform methods know that there is
    // nothing to convert.
    if (units.rootModelUnit_ == units.documentUnit_)
        return;
    Matrix3d const scale =
        TransformUtil::UnitScaleTransform(Matrix3d(), units.rootModelUnit_, units.documentUnit_);
    units.rootScale_ = ExporterUtil::ToAffineTransform(&scale);
}

void SceneUnits::ChooseDocumentUnit(IModel const& root)
{
    if (settings_ && settings_->UnitScaleType() == UnitScaleTypeEnum::Constant) {
        AssertionHook();
        documentUnit_ = settings_->ConstantTargetUnit();
    } else {
        documentUnit_ = UnitTypeEnum::Unknown;
        FallBackOn(root);
    }
}

void SceneUnits::FallBackOn(IModel const& model)
{
    if (documentUnit_ == UnitTypeEnum::Unknown)
        documentUnit_ = Ask(model, &IUnit::DisplayLengthUnit).value_or(UnitTypeEnum::Unknown);
}

void SceneUnits::FallBackOnTargetUnit()
{
    if (documentUnit_ == UnitTypeEnum::Unknown && settings_)
        documentUnit_ = settings_->ConstantTargetUnit();
}

SceneUnits::Transform::Owner SceneUnits::ToRootTransform(Matrix3d const* matrix) const
{
    if (!matrix)
        return nullptr;
    if (!rootScale_)
        return ExporterUtil::ToAffineTransform(matrix);
    // From millimetres to metres, a translation of 2000 becomes 2. Scaling the rest of the matrix
    // as well would shrink the bodies twice, since ScaledBodyTransform already applies the scale
    // to them.
    Matrix3d const converted = TransformUtil::UnitScaleTranslate(*matrix, rootModelUnit_, documentUnit_);
    return ExporterUtil::ToAffineTransform(&converted);
}

SceneUnits::Transform::Owner SceneUnits::ScaledBodyTransform(Transform const& bodyTransform) const
{
    if (!rootScale_)
        return nullptr;
    return Transform::mult(&bodyTransform, rootScale_.get(),
                           zantrell::nimbrel::core::math::Vector<float>::GetResabs());
}

} // namespace QMX
