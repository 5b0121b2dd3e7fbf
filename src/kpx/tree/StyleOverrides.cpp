/*
 * Gathers styles by occurrence path and consults them when the net styles of a position are
 * computed. An override must therefore be inserted before NetStylesAt is asked about the positions
 * it covers.
 */
#include "kpx/tree/StyleOverrides.h"

#include "kpx/materials/MaterialLibrary.h"

namespace QMX {

void StyleOverrides::AddThoseOf(IAssembly const& assembly)
{
    for (StyleOverride const& entry : assembly.StyleOverrides())
        overrides_.Insert(entry.path, entry.styles);
}

void StyleOverrides::ApplySpacesVisibility(AECElementVisibilityState visibility, TreeNode& node,
                                           IdSet const& occurrencePath)
{
    if (visibility == AECElementVisibilityState::Shown)
        return;
    // Both remaining states get the transparent material; Hidden also switches the node off.
    OverrideWithTransparentMaterial(occurrencePath);
    if (visibility == AECElementVisibilityState::Hidden)
        node.setVisible(false);
}

void StyleOverrides::OverrideWithTransparentMaterial(IdSet const& occurrencePath)
{
    // The index is dropped on purpose: the call makes sure that the material is written, while the
    // override names it by key.
    materials_.GetTransparentMaterialIndex();
    overrides_.Insert(occurrencePath, {NetStylesKind::Override, {UTF8String(kTransparentMaterialKey)}});
}

std::uint32_t StyleOverrides::TransparentMaterialIndex()
{
    return materials_.GetTransparentMaterialIndex();
}

NetStylesInfo StyleOverrides::NetStylesAt(WalkPosition const& at) const
{
    return NetAttributeUtil::ComputeNetStyles(at.occurrenceObject, at.occurrencePath, overrides_, registry_);
}

} // namespace QMX
