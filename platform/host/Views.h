// Cameras and saved views.
#pragma once

#include "host/Object.h"

#include <span>

namespace QMX {

/// Its lengths are in its `LengthUnit`.
class ICamera : public ObjectOfKind<ICamera, IObject, ObjectKind::Camera>, public IUnit {
public:
    virtual bool IsPerspective() const = 0;
    virtual Position EyePoint() const = 0;
    virtual Vector ViewDirection() const = 0;
    virtual Vector UpVector() const = 0;

    virtual IsValueSpecifiedEnum TargetDistance(double& distance) const = 0;
    /// Width over height.
    virtual IsValueSpecifiedEnum AspectRatio(double& ratio) const = 0;
    /// The horizontal field of view, in radians.
    virtual IsValueSpecifiedEnum ViewAngle(double& angle) const = 0;
    virtual IsValueSpecifiedEnum OrthographicHeight(double& height) const = 0;
};

/// How a view shows one occurrence.
struct ViewOverride {
    IdSet path;
    IdSet materialIds;
    bool visible = true;
};

class IView : public ObjectOfKind<IView, IObject, ObjectKind::View> {
public:
    virtual bool IsActive() const = 0;
    virtual IdSet const& CameraIds() const = 0;
    virtual std::span<ViewOverride const> Overrides() const { return {}; }
};

} // namespace QMX
