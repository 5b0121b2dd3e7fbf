/*
 * Keeps the settings of the whole scene in one map from property name to variant. A setter
 * replaces what the name held, along with its type, and the getters go through `ValueOr`, which
 * supplies a default. Such a default is not stored, so `getProperties` shows only what was set.
 */
#include "package/Metadata.h"

namespace zantrell::nimbrel::package {

namespace {

// These names are shared by a setter and a getter, which must agree on them.
constexpr char kDistanceUnit[] = "distanceUnit";
constexpr char kWorldUp[] = "worldUpVector";
constexpr char kWorldFront[] = "worldFrontVector";

using Triple = std::array<float, 3>;

// The fallback serves for a missing name and also for a value of another type, as when
// `setNumberPropertyArray` has been called with "distanceUnit".
template <class T>
T ValueOr(Metadata::Properties const& properties, char const* name, T const& fallback)
{
    // Unlike `operator[]`, `find` adds no entry for a name that is missing.
    auto const found = properties.find(name);
    T const* const value = found != properties.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

} // namespace

void Metadata::setDistanceUnit(UTF8String const& unit)
{
    properties_[kDistanceUnit] = unit.str();
}

UTF8String Metadata::getDistanceUnit() const
{
    // The fallback must be a `std::string`, since its type decides which alternative is looked
    // for.
    return ValueOr(properties_, kDistanceUnit, std::string());
}

void Metadata::setWorldUpVector(Vector3<float> const& up)
{
    properties_[kWorldUp] = Triple{up.x, up.y, up.z};
}

Vector3<float> Metadata::getWorldUpVector() const
{
    auto const [x, y, z] = ValueOr(properties_, kWorldUp, Triple{0, 1, 0});
    return {x, y, z};
}

void Metadata::setWorldFrontVector(Vector3<float> const& front)
{
    properties_[kWorldFront] = Triple{front.x, front.y, front.z};
}

Vector3<float> Metadata::getWorldFrontVector() const
{
    auto const [x, y, z] = ValueOr(properties_, kWorldFront, Triple{0, 0, 1});
    return {x, y, z};
}

void Metadata::setWorldNorthVector(Vector3<float> const& north)
{
    properties_["worldNorthVector"] = Triple{north.x, north.y, north.z};
}

void Metadata::setDefaultCamera(std::uint32_t pathId)
{
    // Stored as an unsigned integer, not as a `double`, because the argument's type picks the
    // alternative.
    properties_["defaultCamera"] = pathId;
}

void Metadata::setNavigationModeHint(UTF8String const& mode)
{
    properties_["navigationModeHint"] = mode.str();
}

void Metadata::setGeoReference(Point3<double> const& onEarth, Point3<double> const& inModel)
{
    // These are vectors of `double`, as the `float` triple used for directions would lose
    // precision on large coordinates.
    properties_["geoReferenceOnEarth"] = std::vector{onEarth.x, onEarth.y, onEarth.z};
    properties_["geoReferenceInModel"] = std::vector{inModel.x, inModel.y, inModel.z};
}

void Metadata::setRenderEnvironmentStyle(UTF8String const& style)
{
    properties_["renderEnvironmentStyle"] = style.str();
}

void Metadata::setRenderEnvironmentExposureBias(double bias)
{
    properties_["renderEnvironmentExposureBias"] = bias;
}

void Metadata::setRenderEnvironmentExposureBase(double base)
{
    properties_["renderEnvironmentExposureBase"] = base;
}

void Metadata::setRenderEnvironmentRotation(double angle)
{
    properties_["renderEnvironmentRotation"] = angle;
}

void Metadata::setRenderEnvironmentBackgroundFromEnvironment(bool fromEnvironment)
{
    properties_["renderEnvironmentBackgroundFromEnvironment"] = fromEnvironment;
}

void Metadata::setRenderEnvironmentBackgroundColor(double r, double g, double b, double a)
{
    // The order is r, g, b, a, and the values are not limited to a range.
    properties_["renderEnvironmentBackgroundColor"] = std::vector{r, g, b, a};
}

void Metadata::setRenderEnvironmentGroundShadow(bool shown)
{
    properties_["renderEnvironmentGroundShadow"] = shown;
}

void Metadata::setRenderEnvironmentGroundReflection(bool shown)
{
    properties_["renderEnvironmentGroundReflection"] = shown;
}

NumberPropertyArray& Metadata::setNumberPropertyArray(UTF8String const& name)
{
    // `emplace` destroys the old value even if it was an array already, so a reference returned
    // earlier for this name must not be used again. Setting other names does no harm to it, since
    // a map does not move its entries.
    return properties_[name.str()].emplace<NumberPropertyArray>();
}

} // namespace zantrell::nimbrel::package
