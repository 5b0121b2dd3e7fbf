#pragma once

#include "hostile/Sandbox.h"
#include "support/Conversion.h"

namespace fuzz {

/// Sets the options, the paths and the host's manners, and makes the output folder.
void ChooseOptions(Choices& in, Sandbox const& sandbox, support::Conversion& conversion);

} // namespace fuzz
