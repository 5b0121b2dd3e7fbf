#include "kpx/tree/FragmentRows.h"

#include "kpx/building/MaterialSetWriter.h"
#include "kpx/properties/ReferenceResolver.h"
#include "kpx/tree/BuildingRules.h"

#include "toolkit/PropertyTranslator.h"

namespace QMX {
namespace {

/// The bodies of a building have no names of their own: "IfcShapeRepresentation::Brick".
UTF16String BuildingBodyName(KPXBodyRecord const& body)
{
    std::u16string_view const name =
        body.materialDisplayName.IsEmpty() ? GeometryKindName(body.kind) : body.materialDisplayName.View();
    return body.aecType.IsEmpty() ? UTF16String(name) : ToUTF16(body.aecType) + u"::" + name;
}

} // namespace

void FragmentRows::Write(Fragment const& fragment, IdSet const& materialKeys, WalkPosition const& at)
{
    pdb::Id const entity = at.entityId.CurrentId();
    entities_.WriteObjectLayer(entity, fragment.bodyId);
    if (LayerInfo const* const layer = fragment.Layer())
        entities_.WriteLayer(entity, *layer);

    ResolverScope const scope(resolver_, {.id = fragment.bodyId, .entity = entity});
    entities_.WriteEntityNames(entity, {.displayName = NameOf(fragment),
                                        .kindWord = "geometry",
                                        .materialKeys = materialKeys,
                                        .parent = at.parent.getDatabaseID()});
    resolver_.ResolveObjectReferences(fragment.bodyId, entity, at.databasePath);

    translator_.WriteProperties(entity, fragment.body.properties);
    materialSets_.WriteMaterialLayers(entity, fragment.body.materialDataIds);
}

UTF16String FragmentRows::NameOf(Fragment const& fragment) const
{
    if (!fragment.options.displayName.empty())
        return UTF16String(fragment.options.displayName);
    return building_.HasAECDomainData() ? BuildingBodyName(fragment.body) : fragment.body.displayName;
}

} // namespace QMX
