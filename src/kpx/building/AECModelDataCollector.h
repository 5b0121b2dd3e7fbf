#pragma once

#include "kpx/building/GridRecords.h"
#include "toolkit/PropertySource.h"

#include <span>

namespace QMX {

class FailureReporter;
class IAssembly;
struct BuildingLevel;
struct ModelDataSource;

inline constexpr std::u16string_view kAECModelDataFileName = u"AECModelData.json";

/// Notes the buildings, storeys and grids of a design as they arrive, and writes the file from which a viewer
/// takes its levels and grid axes.
class AECModelDataCollector {
public:
    AECModelDataCollector(ObjectRegistry const& registry, FailureReporter& failures)
        : registry_(registry), failures_(failures)
    {}

    /// For every instance and assembly that is consumed. These make the four calls below.
    void RecordInstance(IInstance const& instance);
    void RecordAssembly(IAssembly const& assembly);

    void AddBuilding(IInstance const& building);
    void AddStorey(UTF8String const& instanceId);
    void AddGrid(IInstance const& grid) { grids_.Add(grid); }
    void ApplyParentOccurrence(IObject const& parent, UTF8String const& childId);

    /// In the order of the building's children; once the file is written, from the lowest up.
    std::span<IInstance const* const> StoreysOf(std::string_view buildingId) const;

    /// True when the whole file was written. A design without buildings, storeys and grids has none; a file
    /// that cannot be written is reported. The pointers may be null.
    bool WriteModelDataFile(EventManager const* eventManager, IUniverse const* universe,
                            IParameterUtility const* parameterUtility, std::u16string_view path);

private:
    using Storeys = std::vector<IInstance const*>;

    bool HasLevels() const { return !buildings_.empty() || !storeyIds_.empty(); }
    std::vector<std::vector<BuildingLevel>> CollectLevels(ModelDataSource const& source);
    Storeys StoreysWithoutBuilding() const;

    ObjectRegistry const& registry_;
    FailureReporter& failures_;
    /// Both lists are in the order of arrival, which the file keeps.
    std::vector<Storeys> buildings_;
    std::vector<UTF8String> storeyIds_;
    IdMap<std::size_t> buildingIndices_;
    GridRecords grids_;
};

} // namespace QMX
