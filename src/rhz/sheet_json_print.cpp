/*
 * Builds the JSON text of a sheet_record. print_sheet owns the document, and each add_ helper
 * fills one object or array of it through a json_builder passed by value. The member names and
 * shapes are those that the parser looks up, so a change on one side needs the same change on the
 * other. Top-level lists that are empty are left out, while the page and the metrics are written
 * for every sheet.
 */
#include "rhz/sheet_json.h"

#include "rhz/json.h"

#include <string_view>

namespace rhz {
namespace {

// Goes through a signed 32-bit value, so the id 4294967295 is written as "-1", which id_of turns
// back into 4294967295.
std::string key_of(u32 id)
{
    return std::to_string(static_cast<std::int32_t>(id));
}

void add_page(json_builder json, page_dimensions const& page)
{
    json.add_number("page_width", page.width);
    json.add_number("page_height", page.height);
    json.add_text("page_units", page.page_units);
    json.add_text("model_units", page.model_units);
    json.add_number("paper_offset_x", page.paper_offset_x);
    json.add_number("paper_offset_y", page.paper_offset_y);
    json.add_number("paper_rotation", page.paper_rotation);
    json.add_flag("hide_paper", page.hide_paper);
    json.add_numbers("source_to_logical_xform", page.source_to_logical);
    json.add_number("logical_offset_x", page.logical.offset_x);
    json.add_number("logical_offset_y", page.logical.offset_y);
    json.add_number("logical_width", page.logical.width);
    json.add_number("logical_height", page.logical.height);
    json.add_number("plot_width", page.logical.plot_width);
    json.add_number("plot_height", page.logical.plot_height);
}

void add_hyperlinks(json_builder json, std::vector<hyperlink_entry> const& entries)
{
    for (hyperlink_entry const& entry : entries) {
        // An entry without links still gets its empty array, which keeps its id in the text. The
        // string from key_of lives until the end of this statement, so the pointer holds through
        // the call.
        json_builder const links = json.add_array(key_of(entry.id).c_str());
        for (hyperlink const& link : entry.links) {
            json_builder const object = links.add_object();
            object.add_text("name", link.name);
            object.add_text("url", link.url);
        }
    }
}

void add_layer_states(json_builder json, std::vector<layer_state> const& states)
{
    for (layer_state const& state : states) {
        json_builder const object = json.add_object();
        object.add_text("name", state.name);
        object.add_text_unless_empty("description", state.description);
        object.add_flag("xref", state.xref);
        object.add_flag("hidden", state.hidden);
        // This skips the rest of the loop body, so a member added below it would be missing for
        // states that list no layers. New members belong above.
        if (state.visible_layers.empty())
            continue;

        json_builder const visible = object.add_array("visible_layers");
        for (std::string const& layer : state.visible_layers)
            visible.add_text(nullptr, layer);
    }
}

void add_views(json_builder json, std::vector<sheet_view> const& views)
{
    for (sheet_view const& view : views) {
        json_builder const object = json.add_object();
        object.add_text("name", view.name);
        object.add_numbers("logical_bbox", view.logical_box);
        object.add_text_unless_empty("layer_state", view.layer_state);
    }
}

void add_fonts(json_builder json, std::vector<embedded_font> const& fonts)
{
    for (embedded_font const& font : fonts) {
        json_builder const object = json.add_object(key_of(font.id).c_str());
        object.add_text("file", font.file);
        object.add_text("name", font.name);
        object.add_text("face", font.face);
        object.add_text("logfont", font.logfont);
    }
}

void add_layers(json_builder json, std::vector<sheet_layer> const& layers)
{
    for (sheet_layer const& layer : layers) {
        // A layer with neither name nor group is still written, as an empty object under its id.
        json_builder const object = json.add_object(key_of(layer.id).c_str());
        object.add_text_unless_empty("name", layer.name);
        object.add_text_unless_empty("group", layer.group);
    }
}

void add_properties(json_builder json, std::vector<sheet_property> const& properties)
{
    // Properties of one group need not stand together: for the groups A, B, A the third property
    // goes into the object opened by the first. The keys are views of the group texts in
    // `properties`, which outlives the map.
    std::map<std::string_view, json_builder> groups;
    for (sheet_property const& property : properties) {
        if (!groups.contains(property.group))
            groups.emplace(property.group, json.add_object(property.group.c_str()));
        groups.at(property.group).add_text(property.name.c_str(), property.value);
    }
}

void add_metrics(json_builder json, geom_metrics const& metrics)
{
    // Walks the table that read_metrics searches, so a row added there is both written and read.
    // Counters from 2^31 up come out negative: 3000000000 is written as -1294967296.
    for (reported_metric const& metric : kReportedMetrics)
        json.add_number(metric.key, static_cast<std::int32_t>(metrics.*metric.counter));
}

} // namespace

std::string print_sheet(sheet_record const& sheet)
{
    json_document document;
    json_builder const json = document.builder();
    json.add_text("title", sheet.title);
    json.add_number("sheet_order", sheet.sheet_order);
    json.add_text("sheet_id", sheet.sheet_id);
    add_page(json.add_object("page_dimensions"), sheet.page);
    // The parser gives an empty list for an absent member too, so leaving it out loses nothing.
    // The same holds for the lists below.
    if (!sheet.hyperlinks.empty())
        add_hyperlinks(json.add_object("hyperlinks"), sheet.hyperlinks);
    if (!sheet.layer_states.empty())
        add_layer_states(json.add_array("layer_states"), sheet.layer_states);
    if (!sheet.views.empty())
        add_views(json.add_array("views"), sheet.views);
    if (!sheet.embedded_fonts.empty())
        add_fonts(json.add_object("embedded_fonts"), sheet.embedded_fonts);
    if (!sheet.layers.empty())
        add_layers(json.add_object("layers"), sheet.layers);
    if (!sheet.properties.empty())
        add_properties(json.add_object("sheet_properties"), sheet.properties);
    add_metrics(json.add_object("geom_metrics"), sheet.metrics);
    return document.print();
}

} // namespace rhz
