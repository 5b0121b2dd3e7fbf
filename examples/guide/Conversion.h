// Converting a design, and reading what the manifest says of it.
#pragma once

#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "source/Design.h"

#include <filesystem>
#include <string>
#include <vector>

/// Converts the design into `folder`, which must exist. Throws what `Consume` throws.
void Convert(source::Design& design, QMX::KPXConsumerOptions& options, std::filesystem::path const& folder,
             std::string const& sourcePath);

struct Message {
    std::string type; ///< "warning" or "error".
    std::string id;   ///< Such as "QMX-1026".
    std::string text; ///< With its argument in the place of "{0}".
};

struct Outcome {
    /// Empty when there is no manifest.
    std::string status;
    /// Of every node of the manifest, in the order of the tree.
    std::vector<Message> messages;
    /// Each node below the document as its type and name, such as "geometry3d Scene", and a resource as its
    /// type and path: "resource 1/properties.db".
    std::vector<std::string> nodes;
};

Outcome ReadManifest(std::filesystem::path const& folder);
