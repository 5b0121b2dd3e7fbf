// From the host's lengths and directions to the package's.
#pragma once

#include "host/NumericConverter.h"
#include "host/Units.h"
#include "host/Vectors.h"
#include "package/Types.h"

namespace QMX {

/// The factor that converts a length; 1 unless both units are known.
inline double LengthScale(UnitTypeEnum from, UnitTypeEnum to)
{
    if (from == UnitTypeEnum::Unknown || to == UnitTypeEnum::Unknown)
        return 1;
    return UnitUtil::ScaleFactorToCM(from) / UnitUtil::ScaleFactorToCM(to);
}

inline zantrell::nimbrel::package::Point3<float> ToFloats(Position const& p)
{
    using NumericConverter::DoubleToFloat;
    return {DoubleToFloat(p.x), DoubleToFloat(p.y), DoubleToFloat(p.z)};
}

inline zantrell::nimbrel::package::Vector3<float> ToFloats(Vector const& v)
{
    using NumericConverter::DoubleToFloat;
    return {DoubleToFloat(v.x), DoubleToFloat(v.y), DoubleToFloat(v.z)};
}

} // namespace QMX
