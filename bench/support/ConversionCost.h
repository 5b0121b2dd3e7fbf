#pragma once

#include "support/Conversion.h"
#include "support/Measure.h"

#include <stdexcept>

namespace bench {

/// From the consumer's construction to its destruction. Throws unless it succeeds without a message.
inline Cost MeasureConversion(support::Conversion& conversion, source::Design& design)
{
    source::Driver const driver(design);
    Cost const cost = Measure([&] { conversion.Run(design, driver); });

    support::Manifest const& manifest = conversion.ReadManifest();
    if (manifest.status != "success" || !manifest.AllMessages().empty())
        throw std::runtime_error("the conversion failed");
    return cost;
}

} // namespace bench
