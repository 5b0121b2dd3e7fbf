// A sheet's record to and from the text of "metadata.json".
#pragma once

#include "rhz/sheet_record.h"

#include <optional>

namespace rhz {

/// Empty when memory runs out.
std::string print_sheet(sheet_record const& sheet);

/// Nothing when the text is not JSON. A member that is missing or of another type counts as empty or 0.
std::optional<sheet_record> parse_sheet(char const* text);

struct reported_metric {
    char const* key;
    u32 geom_metrics::*counter;
};

/// In the order of the text. Miter lengths and fonts are not reported.
inline constexpr reported_metric kReportedMetrics[] = {
    {"arcs", &geom_metrics::arcs},
    {"circles", &geom_metrics::circles},
    {"circ_arcs", &geom_metrics::circ_arcs},
    {"viewports", &geom_metrics::viewports},
    {"clips", &geom_metrics::clips},
    {"colors", &geom_metrics::colors},
    {"db_ids", &geom_metrics::db_ids},
    {"dots", &geom_metrics::dots},
    {"fills", &geom_metrics::fills},
    {"layers", &geom_metrics::layers},
    {"line_caps", &geom_metrics::line_caps},
    {"line_joins", &geom_metrics::line_joins},
    {"line_patterns", &geom_metrics::line_patterns},
    {"line_pat_refs", &geom_metrics::line_pat_refs},
    {"plines", &geom_metrics::plines},
    {"pline_points", &geom_metrics::pline_points},
    {"line_weights", &geom_metrics::line_weights},
    {"links", &geom_metrics::links},
    {"miters", &geom_metrics::miters},
    {"ptris", &geom_metrics::ptris},
    {"ptri_indices", &geom_metrics::ptri_indices},
    {"ptri_points", &geom_metrics::ptri_points},
    {"rasters", &geom_metrics::rasters},
    {"texts", &geom_metrics::texts},
};

} // namespace rhz
