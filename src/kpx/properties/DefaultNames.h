// What an object is called when the source gives it no name.
#pragma once

#include "host/Object.h"

namespace QMX {

/// "mesh_name_undefined" for "mesh".
UTF8String UndefinedName(std::string_view kindWord);

/// "IfcWall::name" for an object of a building model, or its type alone. Any other object keeps its name, and
/// without one gets a word for its kind, if there is such a word. The object may be null.
UTF16String GetDefaultObjectName(IObject const* object, UTF16String const& name);

} // namespace QMX
