// The sample designs. They stand where a real host would read a file.
#pragma once

#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "source/Design.h"

#include <string_view>
#include <vector>

namespace samples {

struct Sample {
    std::string_view name;
    /// The file that the design claims to come from.
    std::string_view sourcePath;
    source::Format format;
    /// Fills an empty design of that format, and sets the options that suit it.
    void (*describe)(source::Design& design, QMX::KPXConsumerOptions& options);
};

std::vector<Sample> const& All();

/// Null for an unknown name.
Sample const* Find(std::string_view name);

/// A roller conveyor with markup, saved views and an animation.
void DescribeAssembly(source::Design& design, QMX::KPXConsumerOptions& options);

/// An IFC model of a house with two storeys, its ducts, its grid and its drive.
void DescribeBuilding(source::Design& design, QMX::KPXConsumerOptions& options);

/// A DGN file: a floor plan on a sheet of paper, a 3D model, and a site plan without a sheet definition.
void DescribeDrawing(source::Design& design, QMX::KPXConsumerOptions& options);

} // namespace samples
