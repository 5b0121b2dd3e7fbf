/*
 * Keeps the table of samples and looks one up by its exact name.
 */
#include "samples/Samples.h"

#include <algorithm>

namespace samples {

std::vector<Sample> const& All()
{
    // Built on the first call and kept until the program ends, so pointers from Find stay valid.
    static std::vector<Sample> const samples{
        {"assembly", "conveyor.stp", source::Format::Other, DescribeAssembly},
        {"building", "house.ifc", source::Format::Ifc, DescribeBuilding},
        {"drawing", "bungalow.dgn", source::Format::Other, DescribeDrawing},
    };
    return samples;
}

Sample const* Find(std::string_view name)
{
    auto const found = std::ranges::find(All(), name, &Sample::name);
    return found != All().end() ? &*found : nullptr;
}

} // namespace samples
