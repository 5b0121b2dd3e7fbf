/*
 * Decides where the walk leaves its usual course: which visibility spaces and openings get, when
 * an entity is shared, and which storeys or alignment representations are walked besides an
 * assembly's listed children. CurrentEnclosure reads the current instance from the resolver, and
 * callers pass the result on to the methods that test for a space or a building. ApplyIfOpening
 * and AlignmentRepresentationsOf look up a source type themselves instead.
 */
#include "kpx/tree/BuildingRules.h"

#include "kpx/building/AECModelDataCollector.h"
#include "kpx/building/Alignments.h"
#include "kpx/building/SingleAppearance.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/properties/ReferenceResolver.h"
#include "kpx/tree/StyleOverrides.h"

#include "conversion/ReadOnly.h"
#include "conversion/TypeIds.h"
#include "extension_data/Reading.h"
#include "host/AECSourceTypeUtils.h"
#include "toolkit/DomainData.h"

namespace QMX {

namespace IFC = AECSourceTypeUtils::IFC;
using ExporterUtil::FindObject;
using ExporterUtil::SourceTypeOf;

Enclosure BuildingRules::CurrentEnclosure() const
{
    std::string_view const instanceId = resolver_.CurrentInstanceId();
    // An empty Enclosure stands for both cases, so callers need not ask for the flag first.
    if (!hasAECDomainData_ || instanceId.empty())
        return {};
    return {instanceId, SourceTypeOf(FindObject(registry_, instanceId))};
}

bool BuildingRules::SharesEntity(IInstance const& instance)
{
    return HasExtensionData(instance, TypeIds::kSharedEntity) ||
           (hasAECDomainData_ && singleAppearance_.IsSingleAppearanceElement(instance));
}

void BuildingRules::CollectSharedStyles(std::string_view bodyId, WalkPosition const& at, IdSet& styles) const
{
    // Styles are only added to the set, so a caller can gather those of several bodies by passing
    // the same one.
    if (hasAECDomainData_ && at.entityId.IsGrouping())
        bodies_.CollectBodyStyles(bodyId, styles);
}

void BuildingRules::ApplyIfSpace(Enclosure const& enclosure, WalkPosition const& at)
{
    if (IFC::IsSpace(enclosure.type))
        styles_.ApplySpacesVisibility(ReadOnly::SpacesVisibility(settings_), at.parent, at.occurrencePath);
}

void BuildingRules::ApplyIfOpening(IInstance const& instance, WalkPosition const& at)
{
    if (IFC::IsOpeningElement(SourceTypeOf(&instance)))
        styles_.ApplySpacesVisibility(ReadOnly::OpeningElementsVisibility(settings_), at.parent,
                                      at.occurrencePath);
}

FragmentOptions BuildingRules::BodyOptionsIn(Enclosure const& enclosure)
{
    AECElementVisibilityState const visibility = ReadOnly::SpacesVisibility(settings_);
    // A space that is not Shown gets the transparent material in either remaining case. Hidden
    // gives hidden nodes as well, while any other state gives visible, transparent ones.
    if (visibility == AECElementVisibilityState::Shown || !IFC::IsSpace(enclosure.type))
        return {};
    return {.hidden = visibility == AECElementVisibilityState::Hidden,
            .materialIndex = styles_.TransparentMaterialIndex()};
}

std::span<IInstance const* const> BuildingRules::StoreysOf(Enclosure const& enclosure) const
{
    if (!IFC::IsBuilding(enclosure.type))
        return {};
    return collector_.StoreysOf(enclosure.instanceId);
}

std::vector<UTF8String> BuildingRules::AlignmentRepresentationsOf(IAssembly const& assembly,
                                                                  IdSet const& occurrencePath) const
{
    // The test for an empty path comes first because Last needs an element to return.
    if (occurrencePath.IsEmpty() || assembly.ConfigurationIds().IsEmpty() ||
        !IsAlignmentType(SourceTypeOf(FindObject<IInstance>(registry_, occurrencePath.Last()))))
        return {};
    return AlignmentRepresentationIds(assembly, registry_);
}

} // namespace QMX
