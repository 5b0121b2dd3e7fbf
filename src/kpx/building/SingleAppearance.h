#pragma once

#include "conversion/NestingGuard.h"
#include "toolkit/ObjectRegistry.h"

#include <unordered_map>

namespace QMX {

class BodyMap;
class IAssembly;
class IInstance;
class IPart;

bool HasInstanceChild(IAssembly const& assembly, ObjectRegistry const& registry);

/// Decides whether all the geometry of a building element looks alike, so that it can share the element's
/// entity. It is asked during the walk, when the design is complete, and looks into each assembly once.
class SingleAppearance {
public:
    SingleAppearance(ObjectRegistry const& registry, BodyMap const& bodies, FailureReporter& failures)
        : registry_(registry), bodies_(bodies), nesting_(failures)
    {}

    bool IsSingleAppearanceElement(IInstance const& instance);

private:
    class Appearance;

    bool HasMixedMaterialSet(IInstance const& instance) const;
    /// A part must fit in with what was seen; an assembly only has to agree within itself.
    bool ComponentHasSingleAppearance(IObject const* component, Appearance& seen);
    bool AssemblyHasSingleAppearance(IAssembly const& assembly);
    bool ChildHasSingleAppearance(UTF8String const& childId, Appearance& seen);
    bool PartHasSingleAppearance(IPart const& part, Appearance& seen) const;
    bool BodyHasSingleAppearance(UTF8String const& bodyId, Appearance& seen) const;

    ObjectRegistry const& registry_;
    BodyMap const& bodies_;
    NestingGuard nesting_;
    std::unordered_map<IAssembly const*, bool> answers_;
};

} // namespace QMX
