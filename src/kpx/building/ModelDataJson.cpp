#include "kpx/building/ModelDataJson.h"

#include "host/Identifiers.h"

#include <nlohmann/json.hpp>

namespace QMX {
namespace {

using nlohmann::json;

enum class SegmentType { Line = 1, Arc = 2 };

/// The height of a building's top level.
constexpr std::int32_t kUnboundedHeight = std::numeric_limits<std::int32_t>::max();
constexpr int kIndent = 4;

std::string NewGuid()
{
    return ObjectUuid().GlobalId().Str();
}

json LevelsJson(std::vector<std::vector<BuildingLevel>> const& buildings)
{
    json entries;
    for (std::vector<BuildingLevel> const& levels : buildings) {
        std::string const guid = NewGuid();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            json const height = i + 1 < levels.size() ? json(levels[i + 1].elevation - levels[i].elevation)
                                                      : json(kUnboundedHeight);
            entries.push_back({{"name", levels[i].name.Str()},
                               {"guid", guid},
                               {"elevation", levels[i].elevation},
                               {"height", height}});
        }
    }
    return entries;
}

json InPlan(Position const& point)
{
    return {point.x, point.y, 0.0};
}

json SegmentJson(SegmentType type, json points)
{
    return {{"type", type}, {"guid", NewGuid()}, {"points", std::move(points)}};
}

json SegmentJson(AECGridAxisLineSegment const& line)
{
    return SegmentJson(SegmentType::Line, {{"start", InPlan(line.start)}, {"end", InPlan(line.end)}});
}

json SegmentJson(AECGridCirclularArcSegment const& arc)
{
    return SegmentJson(SegmentType::Arc, {{"center", InPlan(arc.center)},
                                          {"start", InPlan(arc.start)},
                                          {"midPoint", InPlan(arc.midPoint)},
                                          {"end", InPlan(arc.end)}});
}

json AxisJson(UTF8String const& tag, GridAxis const& axis)
{
    json entry{{"label", tag.Str()}, {"document", ""}, {"id", NewGuid()}};
    for (AECGridAxisSegment const& segment : axis.segments)
        entry["segments"].push_back(
            std::visit([](auto const& shape) { return SegmentJson(shape); }, segment));
    if (GridAxisBox const& box = axis.box; box.IsValid())
        entry["boundingBox"] = {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    return entry;
}

json GridsJson(GridAxesByTag const& grids)
{
    json entries;
    for (auto const& [tag, axes] : grids) {
        for (GridAxis const& axis : axes)
            entries.push_back(AxisJson(tag, axis));
    }
    return entries;
}

} // namespace

std::string ToJsonText(ModelData const& data)
{
    json root{{"version", "1.0.0"}};
    if (data.levels)
        root["levels"] = LevelsJson(*data.levels);
    if (data.grids)
        root["grids"] = GridsJson(*data.grids);
    return root.dump(kIndent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

} // namespace QMX
