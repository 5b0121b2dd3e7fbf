// The properties of the manifest's document.
#pragma once

#include "host/Strings.h"

#include <map>

namespace zantrell::nimbrel::folivant {
class Folivant;
}

namespace QMX::DocumentProperties {

/// Which build of the host made the manifest.
void AddToolInformation(zantrell::nimbrel::folivant::Folivant& document);

/// A source file's own properties, if they say that it is an IFC file.
void AddIfIFC(zantrell::nimbrel::folivant::Folivant& document,
              std::map<UTF16String, UTF16String> const& properties);

} // namespace QMX::DocumentProperties
