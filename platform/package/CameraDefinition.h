/*
 * Holds one camera as plain values, with a projection that is chosen at construction and has no
 * setter. No value is checked or normalised. The angle and the orthographic height are both kept
 * whatever the projection is, so whoever reads the camera has to pick between them by
 * `getProjection`.
 */
#pragma once

#include "package/Types.h"

namespace zantrell::nimbrel::package {

/// Lengths are in the package's distance unit.
class CameraDefinition {
public:
    enum class Projection { Perspective = 0, Orthographic = 1 };

    explicit CameraDefinition(Projection projection = Projection::Perspective) : projection_(projection) {}

    Projection getProjection() const { return projection_; }

    void setPosition(Point3<float> const& position) { position_ = position; }
    Point3<float> const& getPosition() const { return position_; }

    void setTarget(Point3<float> const& target) { target_ = target; }
    Point3<float> const& getTarget() const { return target_; }

    void setUpDirection(Vector3<float> const& up) { up_ = up; }
    Vector3<float> const& getUpDirection() const { return up_; }

    /// From the bottom of the picture to its top, in radians.
    void setFieldOfView(float angle) { fieldOfView_ = angle; }
    float getFieldOfView() const { return fieldOfView_; }

    /// Width over height.
    void setAspectRatio(float ratio) { aspectRatio_ = ratio; }
    float getAspectRatio() const { return aspectRatio_; }

    void setOrthographicHeight(float height) { orthographicHeight_ = height; }
    float getOrthographicHeight() const { return orthographicHeight_; }

private:
    Projection projection_;
    // The view runs from here to the target, so the two must differ, and the line between them
    // must not be parallel to the up direction.
    Point3<float> position_{0, 0, 1};
    Point3<float> target_;
    Vector3<float> up_{0, 1, 0};
    // About 46 degrees: 0.8 * 180 / pi is 45.8.
    float fieldOfView_ = 0.8F;
    float aspectRatio_ = 1;
    float orthographicHeight_ = 1;
};

} // namespace zantrell::nimbrel::package
