#pragma once

#include "kpx/tree/Fragment.h"
#include "kpx/tree/WalkPosition.h"

#include "host/Structure.h"
#include "qmx_kpx_consumer/AECElementVisibilitySettings.h"
#include "toolkit/ObjectRegistry.h"

#include <span>

namespace QMX {

class AECModelDataCollector;
class BodyMap;
class ReferenceResolver;
class SingleAppearance;
class StyleOverrides;

/// The innermost instance that owns an entity, as a component sees it. Both are empty outside a building
/// model. The id is kept by the resolver's scope tree and the type by the instance's domain data in the
/// registry: both outlive the walk.
struct Enclosure {
    std::string_view instanceId;
    /// Such as "IfcBuildingStorey".
    std::string_view type;
};

/// Where the walk of a building model differs from that of any other design.
class BuildingRules {
public:
    BuildingRules(ObjectRegistry const& registry, AECElementVisibilitySettings const& settings,
                  ReferenceResolver const& resolver, BodyMap const& bodies,
                  AECModelDataCollector const& collector, SingleAppearance& singleAppearance,
                  StyleOverrides& styles)
        : registry_(registry), settings_(settings), resolver_(resolver), bodies_(bodies),
          collector_(collector), singleAppearance_(singleAppearance), styles_(styles)
    {}

    /// Whether the design is a building model.
    bool HasAECDomainData() const { return hasAECDomainData_; }
    void SetHasAECDomainData(bool has) { hasAECDomainData_ = has; }

    Enclosure CurrentEnclosure() const;

    /// Whether all that is below the instance shares its entity.
    bool SharesEntity(IInstance const& instance);
    /// A body that shares an element's entity lends it its styles.
    void CollectSharedStyles(std::string_view bodyId, WalkPosition const& at, IdSet& styles) const;

    /// These take the position inside the instance's node, and leave anything but a space or an opening
    /// alone.
    void ApplyIfSpace(Enclosure const& enclosure, WalkPosition const& at);
    void ApplyIfOpening(IInstance const& instance, WalkPosition const& at);
    /// For a body that an assembly holds directly.
    FragmentOptions BodyOptionsIn(Enclosure const& enclosure);

    /// What is walked before an assembly's children: the storeys of a building.
    std::span<IInstance const* const> StoreysOf(Enclosure const& enclosure) const;
    /// What is walked after them: the axis and the footprint of an alignment.
    std::vector<UTF8String> AlignmentRepresentationsOf(IAssembly const& assembly,
                                                       IdSet const& occurrencePath) const;

private:
    ObjectRegistry const& registry_;
    AECElementVisibilitySettings const& settings_;
    ReferenceResolver const& resolver_;
    BodyMap const& bodies_;
    AECModelDataCollector const& collector_;
    SingleAppearance& singleAppearance_;
    StyleOverrides& styles_;
    bool hasAECDomainData_ = false;
};

} // namespace QMX
