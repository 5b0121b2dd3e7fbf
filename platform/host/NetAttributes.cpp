/*
 * Works out whether the occurrence at the end of a path is shown and which styles apply to it.
 * Hidden ids and path overrides are first collected in HierarchyAndVisibilityInfos;
 * ComputeNetVisibility then walks the path and stops at the first invisible id. ComputeNetStyles
 * tries overrides, instances, the body and components in that order and takes the first that has
 * styles, without merging.
 */
#include "host/NetAttributes.h"

#include "host/Geometry.h"
#include "host/Structure.h"

namespace QMX {
namespace {

/// For each id on the path, what the outermost override that ends there says. Empty when there are no
/// overrides.
std::vector<std::optional<bool>> OverriddenVisibilities(IdSet const& path, PathMap<bool> const& overrides)
{
    // With no overrides the list has size 0, so the loop does not run and the caller must test for
    // empty before it indexes.
    std::vector<std::optional<bool>> visibilities(overrides.IsEmpty() ? 0 : path.Size());
    // Goes from the last start back to the first, so that a run beginning further out writes later
    // and wins. On the path a, b, c, an override for a, b, c replaces what one for b, c said about
    // c.
    for (std::size_t first = visibilities.size(); first-- > 0;)
        overrides.ForEachRun(path, first,
                             [&](std::size_t last, bool visible) { visibilities[last] = visible; });
    return visibilities;
}

// Null for an unknown id. As passes null on, so callers can chain the two without a check.
IObject const* Find(ObjectMap const& objects, UTF8String const& id)
{
    auto const found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

// Each of the following answers null when it finds no styles.

IdSet const* StylesOf(IObject const* object)
{
    auto const* const styled = As<IStyledObject>(object);
    return styled && !styled->Styles().IsEmpty() ? &styled->Styles() : nullptr;
}

IdSet const* OverridingStyles(IdSet const& path, StyleOverrideMap const& overrides)
{
    IdSet const* styles = nullptr;
    for (std::size_t first = 0; first < path.Size() && !styles; ++first)
        overrides.ForEachRun(path, first, [&](std::size_t, NetStylesInfo const& match) {
            // An override without styles is passed over and does not clear those found elsewhere.
            // Among runs from one start, the last one reported wins.
            if (!match.styleIds.IsEmpty())
                styles = &match.styleIds;
        });
    return styles;
}

IdSet const* OutermostInstanceStyles(IdSet const& path, ObjectMap const& objects)
{
    for (UTF8String const& id : path)
        if (IdSet const* const styles = StylesOf(As<IInstance>(Find(objects, id))))
            return styles;
    return nullptr;
}

/// An instance of a file with one child stands for that child.
IObject const* ComponentOf(IInstance const& instance, ObjectMap const& objects)
{
    IObject const* const child = Find(objects, instance.ChildId());
    auto const* const file = As<IFile>(child);
    return file && file->ChildIds().Size() == 1 ? Find(objects, file->ChildIds().First()) : child;
}

IdSet const* InnermostComponentStyles(IObject const* occurrenceObject, IdSet const& path,
                                      ObjectMap const& objects)
{
    // Testing before the decrement keeps the unsigned index from wrapping on an empty path. An
    // instance is judged here by its component, since its own styles were tried earlier by
    // OutermostInstanceStyles.
    for (std::size_t i = path.Size(); i-- > 0;) {
        IObject const* const object = Find(objects, path.At(i));
        auto const* const instance = As<IInstance>(object);
        if (IdSet const* const styles = StylesOf(instance ? ComponentOf(*instance, objects) : object))
            return styles;
    }
    return StylesOf(occurrenceObject);
}

} // namespace

void HierarchyAndVisibilityInfos::SetInvisibleGeometry(UTF8String const& id)
{
    hiddenGeometry_.insert(id);
}

void HierarchyAndVisibilityInfos::SetGSIdToVisibility(UTF8String const& geometricSetId, bool visible)
{
    SetContainerVisibility(geometricSetId, visible);
}

void HierarchyAndVisibilityInfos::SetInsIdToInsInfo(UTF8String const& instanceId, InstanceInfo const& info)
{
    SetContainerVisibility(instanceId, info.visible);
}

void HierarchyAndVisibilityInfos::SetPathToOverrideVisibility(IdSet const& path, bool visible)
{
    overrides_.InsertOrAssign(path, visible);
}

void HierarchyAndVisibilityInfos::SetContainerVisibility(UTF8String const& id, bool visible)
{
    // Geometric sets and instances share this set. Only hidden ids are kept, so a later true
    // undoes an earlier false.
    if (visible)
        hiddenContainers_.erase(id);
    else
        hiddenContainers_.insert(id);
}

bool NetAttributeUtil::ComputeNetVisibility(IdSet const& path, HierarchyAndVisibilityInfos const& infos,
                                            bool includeGeometry)
{
    auto const isHidden = [&](UTF8String const& id) {
        return infos.IsHiddenSetOrInstance(id) || (includeGeometry && infos.IsHiddenGeometry(id));
    };
    auto const overridden = OverriddenVisibilities(path, infos.Overrides());
    for (std::size_t i = 0; i < path.Size(); ++i) {
        // An override decides alone for the id at which it ends, but does not lift the ids before
        // it: if a is hidden, an override that shows a, b still leaves the result false.
        bool const visible = !overridden.empty() && overridden[i] ? *overridden[i] : !isHidden(path.At(i));
        if (!visible)
            return false;
    }
    return true;
}

NetStylesInfo NetAttributeUtil::ComputeNetStyles(IObject const* occurrenceObject, IdSet const& path,
                                                 StyleOverrideMap const& overrides, ObjectMap const& objects)
{
    if (IdSet const* const styles = OverridingStyles(path, overrides))
        return {NetStylesKind::Override, *styles};
    if (IdSet const* const styles = OutermostInstanceStyles(path, objects))
        return {NetStylesKind::Instance, *styles};
    // Only the last id can be the body. An empty path is kept out, as its Last would be the empty
    // id.
    if (IdSet const* const styles =
            path.IsEmpty() ? nullptr : StylesOf(As<IGeometry>(Find(objects, path.Last()))))
        return {NetStylesKind::Body, *styles};
    if (IdSet const* const styles = InnermostComponentStyles(occurrenceObject, path, objects))
        return {NetStylesKind::Component, *styles};
    return {};
}

} // namespace QMX
