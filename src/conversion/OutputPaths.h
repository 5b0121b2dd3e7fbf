// Where things go below the output folder. The manifest and the packages must agree on this.
#pragma once

#include "host/Strings.h"

namespace QMX::OutputPaths {

/// The folder of the manifest and of all package folders: empty, or ending in "/".
UTF16String ConversionFolder(UTF16String const& outputFolder, UTF16String const& subFolder);

/// A package's folder as the manifest names it: relative to the output folder, and ending in "/".
UTF16String ResourcePath(UTF16String const& subFolder, UTF16String const& packageFolder);

} // namespace QMX::OutputPaths
