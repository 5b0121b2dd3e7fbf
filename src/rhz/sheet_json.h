// A sheet's record to and from the text of "metadata.json".
#pragma once

#include "rhz/sheet_record.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace rhz {

/// Empty when memory runs out.
std::string print_sheet(sheet_record const& sheet);

/// Why a text gave no record.
enum class parse_failure { none = 0, not_json = 1, keeps_too_much = 2 };

struct parsed_sheet {
    std::optional<sheet_record> record;
    parse_failure failure = parse_failure::none;
};

/// The record of a text, which keeps at most `most_kept` bytes as `kept_bytes` counts them: the read stops as
/// soon as it would keep more. A member that is missing or of another type counts as empty or 0, and of
/// members that share a name the first counts.
parsed_sheet parse_sheet(std::string_view text, std::size_t most_kept);

/// What a record read from a text keeps in memory, as the read counts it: the size of each of its records and
/// the bytes of their texts. The writer refuses a record that its reader would not keep.
std::size_t kept_bytes(sheet_record const& sheet);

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
