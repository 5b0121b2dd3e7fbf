// The types of HBNCore, which is the folder core/, under the short names that HBNPackage's headers use.
#pragma once

#include "package/core/IAffineTransform.h"
#include "package/core/Math.h"
#include "package/core/UTF8String.h"

namespace zantrell::nimbrel::package {

using core::math::IAffineTransform;
using core::math::Point3;
using core::math::Vector3;
using core::string::UTF8String;

} // namespace zantrell::nimbrel::package
