#pragma once

#include "kpx/geometry/BodyRecord.h"

#include "toolkit/Layers.h"

namespace QMX {

/// What a body's container has to say about it.
struct FragmentOptions {
    /// In place of the body's own name, unless it is empty.
    std::u16string_view displayName;
    /// Counts only for a body of the default configuration.
    std::optional<LayerInfo> layer;
    /// The nodes are made, but not shown.
    bool hidden = false;
    /// In place of every material. The rows still name those that it replaces.
    std::optional<std::uint32_t> materialIndex;
};

/// One occurrence of a written body.
struct Fragment {
    UTF8String const& bodyId;
    KPXBodyRecord const& body;
    FragmentOptions const& options;

    /// Null when none counts.
    LayerInfo const* Layer() const
    {
        return body.fromDefaultConfiguration && options.layer ? &*options.layer : nullptr;
    }
};

} // namespace QMX
