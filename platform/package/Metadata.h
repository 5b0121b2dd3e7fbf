#pragma once

#include "package/Types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zantrell::nimbrel::package {

class NumberPropertyArray {
public:
    void addValue(double value) { values_.push_back(value); }
    std::vector<double> const& getValues() const { return values_; }

private:
    std::vector<double> values_;
};

/// What a viewer needs to know about the scene as a whole. Only what has been set is written.
class Metadata {
public:
    using Value = std::variant<bool, std::uint32_t, double, std::string, std::array<float, 3>,
                               std::vector<double>, NumberPropertyArray>;
    using Properties = std::map<std::string, Value>;

    /// A name such as "millimeter" or "survey ft". Metres are assumed for an unknown name, and for none.
    void setDistanceUnit(UTF8String const& unit);
    UTF8String getDistanceUnit() const;

    /// Until they are set, up is (0, 1, 0) and front is (0, 0, 1).
    void setWorldUpVector(Vector3<float> const& up);
    Vector3<float> getWorldUpVector() const;
    void setWorldFrontVector(Vector3<float> const& front);
    Vector3<float> getWorldFrontVector() const;
    void setWorldNorthVector(Vector3<float> const& north);

    /// Takes a camera node's `InstanceTreeNode::getPathID`.
    void setDefaultCamera(std::uint32_t pathId);
    void setNavigationModeHint(UTF8String const& mode);
    /// Says where on the earth a point of the model lies.
    void setGeoReference(Point3<double> const& onEarth, Point3<double> const& inModel);

    void setRenderEnvironmentStyle(UTF8String const& style);
    void setRenderEnvironmentExposureBias(double bias);
    void setRenderEnvironmentExposureBase(double base);
    void setRenderEnvironmentRotation(double angle);
    void setRenderEnvironmentBackgroundFromEnvironment(bool fromEnvironment);
    void setRenderEnvironmentBackgroundColor(double r, double g, double b, double a);
    void setRenderEnvironmentGroundShadow(bool shown);
    void setRenderEnvironmentGroundReflection(bool shown);

    /// A new, empty array in place of what the name held. Valid until the name is set again.
    NumberPropertyArray& setNumberPropertyArray(UTF8String const& name);

    Properties const& getProperties() const { return properties_; }

private:
    Properties properties_;
};

} // namespace zantrell::nimbrel::package
