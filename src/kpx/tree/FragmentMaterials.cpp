/*
 * Chooses between a geometry's own material and the one inherited from its layer or net styles,
 * and labels the body with the winner's key. The inherited material is written in either case,
 * even when the own one then replaces it.
 */
#include "kpx/tree/FragmentMaterials.h"

namespace QMX {

std::uint32_t FragmentMaterials::Choose(KPXGeometryRecord const& geometry)
{
    WrittenMaterial chosen = materials_.WriteMaterial(InheritedKey(geometry), body_.singleSided);
    if (OwnMaterialWins(geometry.materialLevel))
        chosen = {geometry.materialKey, geometry.materialIndex};
    AddLabel(UTF8String(chosen.key));
    return chosen.index;
}

std::string_view FragmentMaterials::InheritedKey(KPXGeometryRecord const& geometry) const
{
    // Each rule tries the layer before the net styles, but a sole style beats the layer's
    // precedence: layer styles A and B with net style C give C.
    std::initializer_list<IdSet const*> const lists{&inherited_.ofLayer, &inherited_.net.styleIds};
    for (IdSet const* const styles : lists) {
        if (styles->Size() == 1)
            return styles->First();
    }
    for (IdSet const* const styles : lists) {
        if (UTF8String const* const match = MaterialIdOfKey(geometry.materialKey, *styles))
            return *match;
    }
    for (IdSet const* const styles : lists) {
        if (!styles->IsEmpty())
            return styles->First();
    }
    return kDefaultColorKey;
}

bool FragmentMaterials::OwnMaterialWins(MaterialLevel level) const
{
    bool const outranked = NetAttributeUtil::NetStylesPriorityHigherThanBodyLevel(inherited_.net);
    if (faceStylesWin_) {
        return level == MaterialLevel::Polygons || (level == MaterialLevel::Body && !outranked) ||
               (level == MaterialLevel::Curve && body_.ownMaterialFirst);
    }
    // An own material that is outranked or absent by level still wins when the body puts it first
    // and some net style exists.
    if (outranked || level == MaterialLevel::None)
        return body_.ownMaterialFirst && inherited_.net.kind != NetStylesKind::None;
    return true;
}

void FragmentMaterials::AddLabel(UTF8String label)
{
    if (body_.ownMaterialFirst)
        labels_.AddWithUniquenessCheck(label);
    else
        labels_.AddWithoutUniquenessCheck(std::move(label));
}

} // namespace QMX
