#pragma once

#include "rhz/types.h"

namespace rhz {

/// What a drawing stream holds. An attribute counts only where it changed.
struct geom_metrics {
    u32 plines = 0;
    u32 dots = 0;
    u32 ptris = 0;
    u32 circles = 0;
    u32 circ_arcs = 0;
    u32 arcs = 0; ///< Of ellipses only.
    u32 rasters = 0;
    u32 texts = 0;
    u32 viewports = 0;
    u32 clips = 0;
    u32 db_ids = 0;
    u32 line_caps = 0;
    u32 line_joins = 0;
    u32 colors = 0;
    u32 fills = 0;
    u32 line_weights = 0;
    u32 miter_lengths = 0;
    u32 miters = 0;        ///< Miter angles.
    u32 line_patterns = 0; ///< Definitions.
    u32 line_pat_refs = 0; ///< Selections.
    u32 layers = 0;
    u32 links = 0;
    u32 pline_points = 0;
    u32 ptri_points = 0;
    u32 ptri_indices = 0;
    u32 fonts = 0; ///< Definitions.
};

} // namespace rhz
