#include "rhz/sheet_json.h"

#include "rhz/json.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace rhz {
namespace {

template <class Element>
std::vector<Element> read_each(std::vector<json_view> const& values, Element (*read)(json_view))
{
    std::vector<Element> elements;
    std::ranges::transform(values, std::back_inserter(elements), read);
    return elements;
}

/// Ids are written signed, and a minus sign wraps back to the id.
u32 id_of(json_view member)
{
    return static_cast<u32>(std::strtoull(member.key().c_str(), nullptr, 10));
}

std::array<double, kTransformSize> read_transform(json_view json)
{
    std::array<double, kTransformSize> transform{};
    std::vector<json_view> const values = json.elements();
    if (values.size() >= kTransformSize)
        std::ranges::transform(std::span(values).first(kTransformSize), transform.begin(),
                               &json_view::number);
    return transform;
}

/// The paper's offset and rotation are not read.
page_dimensions read_page(json_view json)
{
    page_dimensions page{
        .width = json["page_width"].number(),
        .height = json["page_height"].number(),
        .page_units = json["page_units"].text(),
        .model_units = json["model_units"].text(),
        .hide_paper = json["hide_paper"].flag(),
        .logical = {.width = json["logical_width"].unsigned_integer(),
                    .height = json["logical_height"].unsigned_integer(),
                    .offset_x = json["logical_offset_x"].integer(),
                    .offset_y = json["logical_offset_y"].integer(),
                    .plot_width = json["plot_width"].unsigned_integer(),
                    .plot_height = json["plot_height"].unsigned_integer()},
    };
    if (json_view const transform = json["source_to_logical_xform"]; transform.exists())
        page.source_to_logical = read_transform(transform);
    return page;
}

hyperlink read_hyperlink(json_view json)
{
    return {json["name"].text(), json["url"].text()};
}

hyperlink_entry read_hyperlink_entry(json_view json)
{
    return {id_of(json), read_each(json.elements(), read_hyperlink)};
}

layer_state read_layer_state(json_view json)
{
    layer_state state{json["name"].text(), json["description"].text(), json["hidden"].flag(),
                      json["xref"].flag()};
    for (json_view const layer : json["visible_layers"].elements())
        if (layer.is_text())
            state.visible_layers.push_back(layer.text());
    return state;
}

sheet_view read_view(json_view json)
{
    sheet_view view{.name = json["name"].text(), .layer_state = json["layer_state"].text()};
    std::vector<json_view> const box = json["logical_bbox"].elements();
    if (box.size() == view.logical_box.size() && std::ranges::all_of(box, &json_view::is_number))
        std::ranges::transform(box, view.logical_box.begin(), &json_view::integer);
    return view;
}

embedded_font read_font(json_view json)
{
    return {id_of(json), json["file"].text(), json["name"].text(), json["face"].text(),
            json["logfont"].text()};
}

sheet_layer read_layer(json_view json)
{
    return {id_of(json), json.is_text() ? json.text() : json["name"].text(), json["group"].text()};
}

std::vector<sheet_property> read_properties(json_view json)
{
    std::vector<sheet_property> properties;
    for (json_view const group : json.members())
        for (json_view const property : group.members())
            properties.push_back({property.key(), property.text(), group.key()});
    return properties;
}

geom_metrics read_metrics(json_view json)
{
    geom_metrics metrics;
    for (reported_metric const& metric : kReportedMetrics)
        metrics.*metric.counter = json[metric.key].unsigned_integer();
    return metrics;
}

} // namespace

parsed_sheet parse_sheet(std::string_view text, std::size_t most_kept)
{
    json_document const document(std::string(text).c_str());
    json_view const json = document.view();
    if (!json.exists())
        return {.failure = parse_failure::not_json};

    sheet_record sheet{
        .title = json["title"].text(),
        .sheet_order = json["sheet_order"].integer(),
        .sheet_id = json["sheet_id"].text(),
        .page = read_page(json["page_dimensions"]),
        .views = read_each(json["views"].elements(), read_view),
        .layer_states = read_each(json["layer_states"].elements(), read_layer_state),
        .hyperlinks = read_each(json["hyperlinks"].members(), read_hyperlink_entry),
        .embedded_fonts = read_each(json["embedded_fonts"].members(), read_font),
        .layers = read_each(json["layers"].members(), read_layer),
        .properties = read_properties(json["sheet_properties"]),
        .metrics = read_metrics(json["geom_metrics"]),
    };
    if (kept_bytes(sheet) > most_kept)
        return {.failure = parse_failure::keeps_too_much};
    return {.record = std::move(sheet)};
}

std::size_t kept_bytes(sheet_record const& sheet)
{
    std::size_t bytes = sizeof sheet + sheet.title.size() + sheet.sheet_id.size() +
                        sheet.page.page_units.size() + sheet.page.model_units.size();
    for (sheet_view const& view : sheet.views)
        bytes += sizeof view + view.name.size() + view.layer_state.size();
    for (layer_state const& state : sheet.layer_states) {
        bytes += sizeof state + state.name.size() + state.description.size();
        for (std::string const& layer : state.visible_layers)
            bytes += sizeof layer + layer.size();
    }
    for (hyperlink_entry const& entry : sheet.hyperlinks) {
        bytes += sizeof entry;
        for (hyperlink const& link : entry.links)
            bytes += sizeof link + link.name.size() + link.url.size();
    }
    for (embedded_font const& font : sheet.embedded_fonts)
        bytes += sizeof font + font.file.size() + font.name.size() + font.face.size() + font.logfont.size();
    for (sheet_layer const& layer : sheet.layers)
        bytes += sizeof layer + layer.name.size() + layer.group.size();
    for (sheet_property const& property : sheet.properties)
        bytes += sizeof property + property.name.size() + property.value.size() + property.group.size();
    return bytes;
}

} // namespace rhz
