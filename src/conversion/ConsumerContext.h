#pragma once

#include "host/Identifiers.h"
#include "host/Settings.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "toolkit/Layers.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/RenderStyleMaterial.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace QMX {

class BubbleFileWriter;
class EventManager;
class IUniverse;

/// What one conversion shares. The consumer owns it and lends it to each exporter, which it outlives.
struct ConsumerContext {
    ConsumerContext();
    ~ConsumerContext();
    ConsumerContext(ConsumerContext const&) = delete;
    ConsumerContext& operator=(ConsumerContext const&) = delete;

    /// Whether several roots share components. Bodies are then registered, for each package to write anew.
    bool componentReferencedByMultiRoots = false;
    EditableModelingServiceSettings modelingServiceSettings;

    /// Empty, or ending in a separator.
    UTF16String outputFolder;
    UTF16String subFolder;
    UTF16String sourcePath;
    /// Never null in a consumer's context.
    KPXConsumerOptions const* options = nullptr;

    /// Null until the host asks for its listener. A writer that is replaced lives on until the consumer ends,
    /// so an exporter may keep a plain pointer to the one that it found.
    std::unique_ptr<BubbleFileWriter> bubbleFileWriter;
    /// Either may be null.
    EventManager const* eventManager = nullptr;
    IUniverse const* universe = nullptr;

    /// The number of the next package, of either kind.
    std::uint64_t nextSheetIndex = 1;

    /// Both start afresh after each root.
    UniqueName layerNameGenerator;
    LayerMaps layers;

    RenderStyleMaterialMap renderStyleMaterials;
    RenderStyleNameMap renderStyleNames;
    RenderStylePropertyMap renderStyleProperties;
    /// The styles whose material came ready-made.
    std::unordered_set<UTF8String> trobelMaterialStyleIds;

    ObjectRegistry objectRegistry;
    /// From an object's id to its form in a database path; the 3D exporter fills and reads it.
    IdMap<UTF8String> encodedObjectIds;
};

} // namespace QMX
