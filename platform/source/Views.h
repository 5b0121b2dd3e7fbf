// Cameras and views in memory.
#pragma once

#include "host/Views.h"
#include "source/Object.h"

namespace source {

// The defaults describe a perspective camera at (0, 0, 1) that looks along -Z towards the origin,
// with +Y up.
struct CameraFacts {
    Position eye{0, 0, 1};
    Vector direction{0, 0, -1};
    Vector up{0, 1, 0};
    bool perspective = true;
    // This and the next three stay empty unless the source knows them; a zero would count as a
    // known value.
    std::optional<double> targetDistance;
    std::optional<double> aspectRatio;
    std::optional<double> viewAngle;
    std::optional<double> orthographicHeight;
};

class Camera final : public WithUnits<Camera, Object<Camera, QMX::ICamera>> {
public:
    // The facts are copied, so later changes to the caller's struct do not reach the camera, which
    // has no setters for them.
    Camera(UTF8String id, CameraFacts const& facts) : WithUnits(std::move(id)), facts_(facts) {}

    bool IsPerspective() const override { return facts_.perspective; }
    Position EyePoint() const override { return facts_.eye; }
    Vector ViewDirection() const override { return facts_.direction; }
    Vector UpVector() const override { return facts_.up; }
    IsValueSpecifiedEnum TargetDistance(double& distance) const override
    {
        return QMX::Answer(facts_.targetDistance, distance);
    }
    IsValueSpecifiedEnum AspectRatio(double& ratio) const override
    {
        return QMX::Answer(facts_.aspectRatio, ratio);
    }
    IsValueSpecifiedEnum ViewAngle(double& angle) const override
    {
        return QMX::Answer(facts_.viewAngle, angle);
    }
    IsValueSpecifiedEnum OrthographicHeight(double& height) const override
    {
        return QMX::Answer(facts_.orthographicHeight, height);
    }

private:
    CameraFacts facts_;
};

class View final : public Object<View, QMX::IView> {
public:
    View(UTF8String id, IdSet cameraIds) : Object(std::move(id)), cameraIds_(std::move(cameraIds)) {}

    // Touches this view alone; nothing here clears the flag on another view.
    View& Active() { return Set(active_, true); }
    // Overrides pile up in call order, without a check for duplicates. Adding one may move them in
    // memory, which ends a span taken earlier from `Overrides`.
    View& WithOverride(QMX::ViewOverride entry)
    {
        overrides_.push_back(std::move(entry));
        return *this;
    }

    bool IsActive() const override { return active_; }
    IdSet const& CameraIds() const override { return cameraIds_; }
    std::span<QMX::ViewOverride const> Overrides() const override { return overrides_; }

private:
    IdSet cameraIds_;
    std::vector<QMX::ViewOverride> overrides_;
    bool active_ = false;
};

} // namespace source
