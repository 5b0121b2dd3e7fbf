/*
 * Gathers buildings, storeys and grids as instances and assemblies arrive, then writes them out as
 * one JSON text. The record calls also let grid transforms climb from child to parent, so
 * WriteModelDataFile belongs after the last of them, when the transforms reach the outermost
 * parent. It sorts the storeys of the buildings in place, puts those that no building listed into
 * a last group, and adds the grid axes.
 */
#include "kpx/building/AECModelDataCollector.h"

#include "conversion/FailureReporter.h"
#include "host/Assertion.h"
#include "host/Structure.h"
#include "kpx/building/ModelDataJson.h"
#include "kpx/building/Placement.h"
#include "toolkit/DomainData.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/TextFile.h"

#include <algorithm>
#include <unordered_set>

namespace QMX {
namespace {

using ExporterUtil::FindObject;

/// Puts the storeys themselves in order too. One without an elevation counts as lying at 0.
std::vector<BuildingLevel> SortIntoLevels(std::vector<IInstance const*>& storeys,
                                          ModelDataSource const& source)
{
    std::unordered_map<IInstance const*, double> elevations;
    for (IInstance const* storey : storeys)
        elevations[storey] = ReadModelDataProperties(*storey, source).elevation.value_or(0.0);
    // Elevations are read beforehand, once per storey, so the comparison works on fixed values.
    // The sort is stable: elevations 3, none and 0 come out as none, 0, 3, since the missing one
    // counts as 0 and ties keep their order.
    std::stable_sort(storeys.begin(), storeys.end(),
                     [&](IInstance const* a, IInstance const* b) { return elevations[a] < elevations[b]; });

    std::vector<BuildingLevel> levels;
    levels.reserve(storeys.size());
    for (IInstance const* storey : storeys)
        levels.push_back({ToUTF8(storey->Name()), elevations[storey]});
    return levels;
}

} // namespace

void AECModelDataCollector::RecordInstance(IInstance const& instance)
{
    // Comes before the data test because an instance without building data can still stand above a
    // grid and must pass its transform on.
    ApplyParentOccurrence(instance, instance.ChildId());
    IAECDomainData const* const data = ExporterUtil::AECDataOf(&instance);
    if (!data)
        return;

    // Asked for its effect: the first object examined settles whether the design is an IFC model.
    ExporterUtil::IsIFCObject(&instance);
    if (data->TypeId() == AECDomainDataTypeIds::kBuilding)
        AddBuilding(instance);
    else if (data->TypeId() == AECDomainDataTypeIds::kBuildingStorey)
        AddStorey(instance.Id());
    else if (data->TypeId() == AECDomainDataTypeIds::kGrid)
        AddGrid(instance);
}

void AECModelDataCollector::RecordAssembly(IAssembly const& assembly)
{
    if (grids_.All().empty())
        return;
    for (UTF8String const& childId : assembly.ChildIds())
        ApplyParentOccurrence(assembly, childId);
}

void AECModelDataCollector::AddBuilding(IInstance const& building)
{
    // A building id seen before changes nothing. The stored index is the size before the new list
    // is appended, which is that list's place.
    if (!buildingIndices_.try_emplace(building.Id(), buildings_.size()).second)
        return;
    Storeys& storeys = buildings_.emplace_back();
    IAssembly const* const assembly = FindObject<IAssembly>(registry_, building.ChildId());
    // Only direct children are looked at. A building whose child is no registered assembly keeps
    // an empty list, and so its place in the file.
    for (UTF8String const& id : assembly ? assembly->ChildIds() : IdSet::Empty()) {
        IInstance const* const child = FindObject<IInstance>(registry_, id);
        if (ExporterUtil::AECTypeIdOf(child) == AECDomainDataTypeIds::kBuildingStorey)
            storeys.push_back(child);
    }
}

void AECModelDataCollector::AddStorey(UTF8String const& instanceId)
{
    storeyIds_.push_back(instanceId);
}

void AECModelDataCollector::ApplyParentOccurrence(IObject const& parent, UTF8String const& childId)
{
    grids_.Climb(childId, parent.Id(), TransformOf(&parent));
}

std::span<IInstance const* const> AECModelDataCollector::StoreysOf(std::string_view buildingId) const
{
    // The span looks into the stored list, so it must not outlive the collector, and writing the
    // file reorders what an earlier caller still holds.
    std::size_t const* const index = FindIn(buildingIndices_, buildingId);
    return index ? buildings_[*index] : std::span<IInstance const* const>();
}

bool AECModelDataCollector::WriteModelDataFile(EventManager const* eventManager, IUniverse const* universe,
                                               IParameterUtility const* parameterUtility,
                                               std::u16string_view path)
{
    if (!HasLevels() && grids_.All().empty())
        return false;

    ModelData data;
    // Without a property provider neither levels nor axes can be read, yet the file is still
    // written, from an empty ModelData.
    if (IPropertyProvider const* const properties = PropertyProviderOf(universe)) {
        ModelDataSource const source{registry_, *properties, parameterUtility, eventManager};
        if (HasLevels())
            data.levels = CollectLevels(source);
        data.grids = CollectGridAxes(grids_.All(), source, failures_);
    }
    if (ExporterUtil::WriteTextFile(path, ToJsonText(data)))
        return true;

    AssertionHook();
    failures_.ReportWriteFailure(path);
    return false;
}

std::vector<std::vector<BuildingLevel>> AECModelDataCollector::CollectLevels(ModelDataSource const& source)
{
    std::vector<std::vector<BuildingLevel>> levels;
    for (Storeys& storeys : buildings_)
        levels.push_back(SortIntoLevels(storeys, source));
    // This group is added even when empty: buildings with 3 and 2 storeys and no loose one give
    // lists of 3, 2 and 0.
    Storeys remaining = StoreysWithoutBuilding();
    levels.push_back(SortIntoLevels(remaining, source));
    return levels;
}

AECModelDataCollector::Storeys AECModelDataCollector::StoreysWithoutBuilding() const
{
    std::unordered_set<IInstance const*> listed;
    for (Storeys const& storeys : buildings_)
        listed.insert(storeys.begin(), storeys.end());

    Storeys remaining;
    for (UTF8String const& id : storeyIds_) {
        IInstance const* const storey = FindObject<IInstance>(registry_, id);
        // The insert fails both for storeys under a building and for repeats: with A and B listed,
        // the ids A, C, C leave just C.
        if (storey && listed.insert(storey).second)
            remaining.push_back(storey);
    }
    return remaining;
}

} // namespace QMX
