#pragma once

#include "rhz/types.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace rhz {

/// Orders patterns value by value. All NaNs are one value above every number, which keeps the order strict.
struct line_pattern_order {
    bool operator()(std::vector<float> const& a, std::vector<float> const& b) const
    {
        return std::ranges::lexicographical_compare(
            a, b, [](float x, float y) { return x < y || (!std::isnan(x) && std::isnan(y)); });
    }
};

/// What a viewer knows at some place in a stream. The initial values are those it assumes at the start.
struct geom_state {
    using font_key = std::tuple<std::string, std::string, int>; ///< Name, second name, value.

    u32 color = 0xFF000000;
    u32 fill = 0;
    u32 line_weight = 0;
    float miter_angle = 0;
    float miter_length = 0;
    u8 line_caps = 2;
    u32 line_join = 2;
    u32 db_id = 0;
    u32 layer = 0;
    u32 link = 0;
    u32 line_pattern = 0;
    u32 font = 0;

    std::string viewport_units;
    std::vector<double> viewport_transform;
    std::vector<u32> clip_contour_counts;
    std::vector<point> clip_points;

    std::map<std::vector<float>, u32, line_pattern_order> line_pattern_ids;
    std::map<font_key, u32> font_ids;
};

} // namespace rhz
