/*
 * Computes boxes around alignments from their curves and looks them up again by occurrence path. A
 * box is built from the bottom up: curves, then parts, then placed instances, then all children
 * and representations of the assembly. RecordIfAlignment stores the result under the instance's
 * id, so it has to run before a lookup can find that instance.
 */
#include "kpx/building/Alignments.h"

#include "host/AECSourceTypeUtils.h"
#include "host/Structure.h"
#include "toolkit/DomainData.h"
#include "toolkit/Structure.h"
#include "toolkit/Transforms.h"

namespace QMX {
namespace {

using ExporterUtil::FindObject;
using OptionalBox = std::optional<AlignmentBox>;

// Forms the union, where none is neutral: an empty held box takes over the other, and an empty
// addition leaves the held box as it was.
void Combine(OptionalBox& held, OptionalBox const& more)
{
    if (!held)
        held = more;
    else if (more)
        held->merge(*more);
}

OptionalBox BoxOfCurves(IObject const* object, ObjectRegistry const& registry)
{
    auto const* const part = As<IPart>(object);
    if (!part)
        return ExporterUtil::CurveBoundingBox(As<ICurve>(object));

    OptionalBox box;
    for (UTF8String const& id : part->ChildIds())
        Combine(box, ExporterUtil::CurveBoundingBox(FindObject<ICurve>(registry, id)));
    return box;
}

} // namespace

bool IsAlignmentType(std::string_view sourceType)
{
    namespace IFC = AECSourceTypeUtils::IFC;
    return IFC::IsAlignment(sourceType) || IFC::IsAlignmentHorizontal(sourceType) ||
           IFC::IsAlignmentVertical(sourceType);
}

std::vector<UTF8String> AlignmentRepresentationIds(IAssembly const& alignment, ObjectRegistry const& registry)
{
    std::vector<UTF8String> ids;
    for (UTF8String const& id : alignment.ConfigurationIds()) {
        IAssemblyConfig const* const configuration = FindObject<IAssemblyConfig>(registry, id);
        if (configuration && ExporterUtil::IsAlignmentConfiguration(*configuration))
            ids.insert(ids.end(), configuration->ChildIds().begin(), configuration->ChildIds().end());
    }
    return ids;
}

OptionalBox ComputeObjectBoundingBox(IObject const* object, ObjectRegistry const& registry)
{
    auto const* const instance = As<IInstance>(object);
    if (!instance)
        return BoxOfCurves(object, registry);

    // Goes down one level only: the child must be a curve or a part, so an instance of an instance
    // has no box.
    OptionalBox const box = BoxOfCurves(FindObject(registry, instance->ChildId()), registry);
    Matrix3d const* const transform = instance->Transform();
    if (!box || !transform || transform->IsIdentity())
        return box;
    return box->getTransformedBox(*ExporterUtil::ToAffineTransform(transform));
}

OptionalBox ComputeAlignmentBoundingBox(IAssembly const* alignment, ObjectRegistry const& registry)
{
    if (!alignment)
        return std::nullopt;
    OptionalBox box;
    for (UTF8String const& id : alignment->ChildIds())
        Combine(box, ComputeObjectBoundingBox(FindObject(registry, id), registry));
    for (UTF8String const& id : AlignmentRepresentationIds(*alignment, registry))
        Combine(box, ComputeObjectBoundingBox(FindObject(registry, id), registry));
    return box;
}

void AlignmentBoxes::RecordIfAlignment(IInstance const& instance, IObject const& child)
{
    if (!IsAlignmentType(ExporterUtil::SourceTypeOf(&instance)))
        return;
    // A child that is no assembly gives no box and so no entry. The instance's own transform is
    // not applied, and a later record under the same id replaces the earlier one.
    if (OptionalBox const box = ComputeAlignmentBoundingBox(As<IAssembly>(&child), registry_))
        boxes_.insert_or_assign(instance.Id(), *box);
}

OptionalBox AlignmentBoxes::FindAlignmentBoundingBox(IdSet const& occurrencePath) const
{
    // Walks from the innermost id outwards. With boxes at positions 1 and 2 of a path of four,
    // position 3 misses and 2 wins. The test precedes the decrement, so position 0 is still tried
    // and an empty path takes no step.
    for (std::size_t i = occurrencePath.Size(); i-- > 0;) {
        if (AlignmentBox const* const box = FindIn(boxes_, occurrencePath.At(i)))
            return *box;
    }
    return std::nullopt;
}

} // namespace QMX
