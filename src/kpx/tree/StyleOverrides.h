#pragma once

#include "kpx/tree/WalkPosition.h"

#include "host/Structure.h"
#include "qmx_kpx_consumer/AECElementVisibilitySettings.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

class MaterialLibrary;

/// The styles that assemblies, and the rules for spaces and openings, lay over single occurrences.
/// The first override of a path holds.
class StyleOverrides {
public:
    StyleOverrides(MaterialLibrary& materials, ObjectRegistry const& registry)
        : materials_(materials), registry_(registry)
    {}

    void AddThoseOf(IAssembly const& assembly);
    void Clear() { overrides_.Clear(); }

    /// For a space or an opening. Unless it is to be shown it becomes transparent, and may be hidden too.
    void ApplySpacesVisibility(AECElementVisibilityState visibility, TreeNode& node,
                               IdSet const& occurrencePath);
    void OverrideWithTransparentMaterial(IdSet const& occurrencePath);
    /// Writes that material on first use.
    std::uint32_t TransparentMaterialIndex();

    NetStylesInfo NetStylesAt(WalkPosition const& at) const;

private:
    MaterialLibrary& materials_;
    ObjectRegistry const& registry_;
    StyleOverrideMap overrides_;
};

} // namespace QMX
