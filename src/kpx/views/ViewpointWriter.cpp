#include "kpx/views/ViewpointWriter.h"

#include "host/Assertion.h"
#include "kpx/materials/MaterialLibrary.h"
#include "kpx/views/CameraWriter.h"
#include "kpx/views/Containment.h"
#include "package/Package.h"

namespace QMX {

using zantrell::nimbrel::core::UUID;
using zantrell::nimbrel::package::INamedItemNode;
using zantrell::nimbrel::package::OverrideFlags;
using zantrell::nimbrel::package::Package;
using zantrell::nimbrel::package::ViewpointDefinition;

ViewpointWriter::ViewpointWriter(bool wanted, Package& package, CameraWriter const& cameras,
                                 MaterialLibrary& materials, ObjectRegistry const& registry)
    : package_(package), overrides_(package.getOverrideSetWriterStream()), cameras_(cameras),
      materials_(materials), registry_(registry), tree_(wanted ? INamedItemNode::createRoot() : nullptr)
{}

void ViewpointWriter::NoteOccurrence(IdSet const& occurrencePath, pdb::Id entity, bool visible)
{
    if (!IsWanted())
        return;
    auto const [entry, isNew] = entities_.try_emplace(occurrencePath, entity);
    if (isNew && !visible)
        hidden_.emplace(entry->first, entity);
}

void ViewpointWriter::ProcessViewpoints(IdSet const& viewIds)
{
    if (!IsWanted())
        return;
    for (UTF8String const& id : viewIds) {
        if (IView const* const view = ExporterUtil::FindObject<IView>(registry_, id))
            WriteViewpoint(*view);
    }
}

void ViewpointWriter::WriteViewpointTree()
{
    if (IsWanted())
        package_.getViewpointTreeWriterStream().writeTree(*tree_);
}

void ViewpointWriter::WriteViewpoint(IView const& view)
{
    ViewpointDefinition viewpoint;
    if (std::optional<std::uint32_t> const camera = CameraIndexOf(view))
        viewpoint.setCameraDefinition(*camera);
    if (std::optional<std::uint32_t> const overrideSet = WriteOverrideSet(view))
        viewpoint.setOverrideSet(*overrideSet);
    viewpoint.setPrimitiveDisplayFlags(ViewpointDefinition::PrimitiveDisplayFlags::All);
    viewpoint.setRenderMode(ViewpointDefinition::RenderMode::Shaded);

    std::uint32_t index = 0;
    if (package_.getViewpointWriterStream().writeViewpoint(viewpoint, index))
        tree_->createLeafNode(ToUTF8(view.Name()).View(), UUID::nil(), index);
    else
        AssertionHook();
}

std::optional<std::uint32_t> ViewpointWriter::CameraIndexOf(IView const& view) const
{
    if (view.CameraIds().IsEmpty())
        return std::nullopt;
    std::optional<std::uint32_t> const index = cameras_.IndexOf(view.CameraIds().First());
    if (!index)
        AssertionHook();
    return index;
}

std::optional<std::uint32_t> ViewpointWriter::WriteOverrideSet(IView const& view)
{
    overrides_.beginSet();
    WriteMaterialOverrides(view);
    WriteFlagOverrides(view);
    std::uint32_t index = 0;
    return overrides_.endSet(index) ? std::optional(index) : std::nullopt;
}

void ViewpointWriter::WriteMaterialOverrides(IView const& view)
{
    // The material of an override that gives way is written all the same.
    std::vector<IdSet const*> paths;
    std::vector<std::uint32_t> materialIndices;
    for (ViewOverride const& item : view.Overrides()) {
        if (item.materialIds.IsEmpty())
            continue;
        paths.push_back(&item.path);
        materialIndices.push_back(materials_.WriteMaterial(item.materialIds.First(), false).index);
    }

    overrides_.beginMaterialOverrides();
    for (Target const& target : TargetsOf(paths))
        overrides_.addMaterialOverride(target.entity, std::to_string(materialIndices[target.pathIndex]));
    overrides_.endMaterialOverrides();
}

void ViewpointWriter::WriteFlagOverrides(IView const& view)
{
    std::span<ViewOverride const> const items = view.Overrides();
    std::vector<IdSet const*> paths;
    for (ViewOverride const& item : items)
        paths.push_back(&item.path);

    overrides_.setDefaultFlags(OverrideFlags::Visible);
    overrides_.beginFlagOverrides();
    for (auto const& [path, entity] : hidden_)
        overrides_.addFlagOverride(entity, OverrideFlags::Hidden);
    for (Target const& target : TargetsOf(paths)) {
        bool const visible = items[target.pathIndex].visible;
        overrides_.addFlagOverride(target.entity, visible ? OverrideFlags::Visible : OverrideFlags::Hidden);
    }
    overrides_.endFlagOverrides();
}

std::vector<ViewpointWriter::Target> ViewpointWriter::TargetsOf(std::vector<IdSet const*> const& paths) const
{
    std::vector<bool> const contained = ContainedInLaterPath(paths);
    std::vector<Target> targets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (contained[i])
            continue;
        if (pdb::Id const* const entity = FindIn(entities_, *paths[i]))
            targets.push_back({i, *entity});
        else
            AssertionHook();
    }
    return targets;
}

} // namespace QMX
