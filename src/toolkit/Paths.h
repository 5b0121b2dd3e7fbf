// File paths, which the host writes with either kind of slash.
#pragma once

#include "host/Strings.h"

namespace QMX::ExporterUtil {

/// Appends "/" unless the path is empty or ends in a slash or backslash.
[[nodiscard]] UTF16String EnsureTrailingSlash(UTF16String path);
[[nodiscard]] UTF8String EnsureTrailingSlash(UTF8String const& path);

void ToForwardSlashes(UTF16String& path);

} // namespace QMX::ExporterUtil
