/*
 * Compares the material and style ids of the bodies below an instance. After the checks on the
 * type and the material sets, the search goes down through assemblies, parts and child instances
 * to the bodies, and the first mismatch ends it. One Appearance is passed along by reference to
 * collect the ids, but each assembly starts a new one. Answers for assemblies are kept and not
 * renewed, so their content must not change after the first question.
 */
#include "kpx/building/SingleAppearance.h"

#include "host/AECSourceTypeUtils.h"
#include "host/Appearance.h"
#include "host/Geometry.h"
#include "host/MaterialData.h"
#include "host/Structure.h"
#include "kpx/geometry/BodyMap.h"
#include "toolkit/DomainData.h"

#include <algorithm>
#include <functional>

namespace QMX {
namespace {

namespace IFC = AECSourceTypeUtils::IFC;
using ExporterUtil::FindObject;
using ExporterUtil::SourceTypeOf;

/// The one id that bodies have to agree on.
class CommonId {
public:
    /// False when the body brings another id, or none where an earlier body had one.
    template <class Items, class IdOf = std::identity>
    bool Collect(Items const& items, IdOf idOf = {})
    {
        // While no id is known, a body without ids passes and leaves the id open for a later body
        // to set.
        if (items.begin() == items.end())
            return !id_;
        if (!id_)
            id_ = std::invoke(idOf, *items.begin());
        // The body's own ids must agree too: one that brings both "a" and "b" fails even as the
        // first.
        return std::all_of(items.begin(), items.end(),
                           [&](auto const& item) { return std::invoke(idOf, item) == *id_; });
    }

private:
    // The view does not own its text, so the collected ids must stay alive as long as this object.
    std::optional<std::string_view> id_;
};

// Facilities and their parts are the exception among spatial types: they go on to the comparison
// of their bodies.
bool IsNeverOneEntity(std::string_view type)
{
    return (IFC::IsSpatialElement(type) || IFC::IsSpatialStructureElement(type)) && !IFC::IsFacility(type) &&
           !IFC::IsFacilityPart(type);
}

} // namespace

bool HasInstanceChild(IAssembly const& assembly, ObjectRegistry const& registry)
{
    return std::any_of(assembly.ChildIds().begin(), assembly.ChildIds().end(),
                       [&](UTF8String const& id) { return FindObject<IInstance>(registry, id) != nullptr; });
}

/// What the bodies seen so far look like.
class SingleAppearance::Appearance {
public:
    /// False when the body does not fit in.
    bool CollectAppearance(IGeometry const& body)
    {
        return material_.Collect(body.Materials()) && style_.Collect(body.Styles());
    }
    bool CollectAppearance(KPXBodyRecord const& body)
    {
        // A record counts as a body without materials, so it fails once an earlier body has
        // brought one. Its styles are the material keys of its geometries.
        return material_.Collect(IdSet::Empty()) &&
               style_.Collect(body.geometries, &KPXGeometryRecord::materialKey);
    }

private:
    CommonId material_;
    CommonId style_;
};

bool SingleAppearance::IsSingleAppearanceElement(IInstance const& instance)
{
    IObject const* const child = FindObject(registry_, instance.ChildId());
    UTF8String const& type = SourceTypeOf(&instance);
    // For a space the looks do not matter: the answer is no only if its child is an assembly that
    // holds instances.
    if (IFC::IsSpace(type)) {
        auto const* const assembly = As<IAssembly>(child);
        return !assembly || !HasInstanceChild(*assembly, registry_);
    }
    if (IsNeverOneEntity(type) || HasMixedMaterialSet(instance))
        return false;

    Appearance seen;
    return ComponentHasSingleAppearance(child, seen);
}

// A set with one member is no obstacle; one with two rules the element out before any body is
// looked at.
bool SingleAppearance::HasMixedMaterialSet(IInstance const& instance) const
{
    return std::any_of(instance.Materials().begin(), instance.Materials().end(), [&](UTF8String const& id) {
        IMaterial const* const material = FindObject<IMaterial>(registry_, id);
        auto const* const set = material ? As<IMaterialSetData>(material->MaterialData()) : nullptr;
        return set && set->MemberCount() > 1;
    });
}

bool SingleAppearance::ComponentHasSingleAppearance(IObject const* component, Appearance& seen)
{
    if (auto const* const assembly = As<IAssembly>(component))
        return AssemblyHasSingleAppearance(*assembly);
    // What is neither an assembly nor a part brings no bodies to compare, so it fits in.
    auto const* const part = As<IPart>(component);
    return !part || PartHasSingleAppearance(*part, seen);
}

bool SingleAppearance::AssemblyHasSingleAppearance(IAssembly const& assembly)
{
    if (bool const* const known = FindIn(answers_, &assembly))
        return *known;
    // The walk does not enter it either, so nothing in it can look different.
    NestingGuard::Level const level(nesting_, assembly);
    // This answer is not stored, because it holds only for the nested visit. The outer visit to
    // the assembly stores the real one.
    if (!level)
        return true;

    // Nothing is carried in from the parent or handed back to it. Two child assemblies, one with
    // style "a" throughout and one with "b", each pass, and so does a parent that holds just these
    // two.
    Appearance seen;
    bool const answer = std::all_of(assembly.ChildIds().begin(), assembly.ChildIds().end(),
                                    [&](UTF8String const& id) { return ChildHasSingleAppearance(id, seen); });
    answers_.emplace(&assembly, answer);
    return answer;
}

bool SingleAppearance::ChildHasSingleAppearance(UTF8String const& childId, Appearance& seen)
{
    // An id that does not name an instance is taken for a body placed directly in the assembly.
    IInstance const* const instance = FindObject<IInstance>(registry_, childId);
    if (!instance)
        return BodyHasSingleAppearance(childId, seen);
    // An IFC object in its own right needs an entity of its own.
    return !IFC::IsRoot(SourceTypeOf(instance)) &&
           ComponentHasSingleAppearance(FindObject(registry_, instance->ChildId()), seen);
}

bool SingleAppearance::PartHasSingleAppearance(IPart const& part, Appearance& seen) const
{
    return std::all_of(part.ChildIds().begin(), part.ChildIds().end(),
                       [&](UTF8String const& id) { return BodyHasSingleAppearance(id, seen); });
}

// The registry is asked first, then the bodies already written. An object that is not geometry, or
// an id known to neither, counts as a mismatch.
bool SingleAppearance::BodyHasSingleAppearance(UTF8String const& bodyId, Appearance& seen) const
{
    if (IObject const* const object = FindObject(registry_, bodyId)) {
        auto const* const body = As<IGeometry>(object);
        return body && seen.CollectAppearance(*body);
    }
    KPXBodyRecord const* const record = bodies_.Find(bodyId);
    return record && seen.CollectAppearance(*record);
}

} // namespace QMX
