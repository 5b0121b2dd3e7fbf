// What a viewer needs to know of a sheet beside its drawing. Texts are UTF-8, lists in the order of addition.
#pragma once

#include "rhz/geom_metrics.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rhz {

/// The coordinate space of the drawing stream.
struct logical_space {
    u32 width = 0;
    u32 height = 0;
    std::int32_t offset_x = 0;
    std::int32_t offset_y = 0;
    u32 plot_width = 0;
    u32 plot_height = 0;
};

struct page_dimensions {
    double width = 0;
    double height = 0;
    std::string page_units;
    std::string model_units;
    double paper_offset_x = 0;
    double paper_offset_y = 0;
    double paper_rotation = 0;
    bool hide_paper = false;
    std::array<double, kTransformSize> source_to_logical{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    logical_space logical;
};

struct sheet_view {
    std::string name;
    std::array<double, 4> logical_box{}; ///< x0, y0, x1, y1.
    std::string layer_state;
};

struct layer_state {
    std::string name;
    std::string description;
    bool hidden = false;
    bool xref = false;
    std::vector<std::string> visible_layers;
};

struct hyperlink {
    std::string name;
    std::string url;
};

struct hyperlink_entry {
    u32 id = 0;
    std::vector<hyperlink> links;
};

struct embedded_font {
    u32 id = 0;
    std::string file;
    std::string name;
    std::string face;
    std::string logfont;
};

struct sheet_layer {
    u32 id = 0;
    std::string name;
    std::string group;
};

struct sheet_property {
    std::string name;
    std::string value;
    std::string group;
};

struct sheet_record {
    std::string title;
    std::int32_t sheet_order = -1;
    std::string sheet_id;
    page_dimensions page;
    std::vector<sheet_view> views;
    std::map<std::string, std::size_t> view_index; ///< Of the views that were added, not of those read.
    std::vector<layer_state> layer_states;
    std::vector<hyperlink_entry> hyperlinks;
    std::vector<embedded_font> embedded_fonts;
    std::vector<sheet_layer> layers;
    std::vector<sheet_property> properties;
    geom_metrics metrics;
};

} // namespace rhz
