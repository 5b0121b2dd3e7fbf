/*
 * Holds one sheet_record and moves data in and out of it: the set_ and add_ methods fill it, the
 * enumerate_ methods hand it to callbacks, write_json prints it and read_json replaces it from a
 * text. Page size, logical size and logical offset together form the scale with which
 * enumerate_views converts boxes, so they must be in place before it is called.
 */
#include "rhz/sheet_metadata.h"

#include "rhz/limits.h"
#include "rhz/sheet_json.h"

#include <algorithm>
#include <new>
#include <utility>

namespace rhz {

void sheet_metadata::set_title(char const* title)
{
    record_.title = or_empty(title);
}

void sheet_metadata::set_logical_size(u32 width, u32 height)
{
    record_.page.logical.width = width;
    record_.page.logical.height = height;
}

void sheet_metadata::set_logical_offset(int x, int y)
{
    record_.page.logical.offset_x = x;
    record_.page.logical.offset_y = y;
}

void sheet_metadata::set_plot_size(u32 width, u32 height)
{
    record_.page.logical.plot_width = width;
    record_.page.logical.plot_height = height;
}

void sheet_metadata::set_page_size(double width, double height, char const* units, bool show_paper)
{
    record_.page.width = width;
    record_.page.height = height;
    record_.page.page_units = or_empty(units);
    // Stored the other way round: show_paper true gives hide_paper false.
    record_.page.hide_paper = !show_paper;
}

void sheet_metadata::set_paper_offset(double x, double y)
{
    record_.page.paper_offset_x = x;
    record_.page.paper_offset_y = y;
}

void sheet_metadata::set_paper_rotation(double rotation)
{
    record_.page.paper_rotation = rotation;
}

void sheet_metadata::set_source_to_logical_xform(double const transform[kTransformSize],
                                                 char const* model_units)
{
    // The parameter is a plain pointer despite its array form, so the caller must supply
    // kTransformSize values.
    std::copy_n(transform, kTransformSize, record_.page.source_to_logical.begin());
    record_.page.model_units = or_empty(model_units);
}

void sheet_metadata::set_metrics(geom_metrics const& metrics)
{
    record_.metrics = metrics;
}

void sheet_metadata::add_layer(u32 id, char const* name, char const* group)
{
    record_.layers.push_back({id, or_empty(name), or_empty(group)});
}

// The last two arguments are accepted and dropped.
void sheet_metadata::add_sheet_property(char const* name, char const* value, char const* group, char const*,
                                        char const*)
{
    record_.properties.push_back({or_empty(name), or_empty(value), or_empty(group)});
}

void sheet_metadata::add_embedded_font(u32 id, char const* file, char const* name, char const* face,
                                       char const* logfont)
{
    record_.embedded_fonts.push_back({id, or_empty(file), or_empty(name), or_empty(face), or_empty(logfont)});
}

void sheet_metadata::add_hyperlinks(u32 id, int count, char const* const* urls, char const* const* names)
{
    hyperlink_entry entry{id};
    // urls and names run in parallel, and each must hold count pointers. With a count of 0 the
    // entry is still added, without links.
    for (int i = 0; i < count; ++i)
        entry.links.push_back({or_empty(names[i]), or_empty(urls[i])});
    record_.hyperlinks.push_back(std::move(entry));
}

void sheet_metadata::add_layer_state(char const* name, char const* description, bool hidden, bool xref,
                                     char const* const* visible_layers, u32 count)
{
    layer_state state{or_empty(name), or_empty(description), hidden, xref};
    for (u32 i = 0; i < count; ++i)
        state.visible_layers.emplace_back(or_empty(visible_layers[i]));
    record_.layer_states.push_back(std::move(state));
}

void sheet_metadata::add_view(char const* name, double x0, double y0, double x1, double y1,
                              char const* layer_state)
{
    // The size before the push is the index the new view will get. Adding A, B and A again gives A
    // index 0 and B index 1, and the third call replaces only the box of view 0 and leaves its
    // layer state. The indices hold only while views is neither reordered nor shortened.
    auto const [entry, is_new] = record_.view_index.try_emplace(or_empty(name), record_.views.size());
    if (is_new)
        record_.views.push_back({.name = entry->first, .layer_state = or_empty(layer_state)});
    record_.views[entry->second].logical_box = {x0, y0, x1, y1};
}

void sheet_metadata::enumerate_layers(layer_callback callback, void* context) const
{
    // An empty group is passed as nullptr, while enumerate_sheet_properties passes an empty
    // string. The pointers lead into record_, and the callback must not add layers, since that
    // could move the list being walked.
    for (sheet_layer const& layer : record_.layers)
        callback(context, layer.id, layer.name.c_str(), layer.group.empty() ? nullptr : layer.group.c_str());
}

void sheet_metadata::enumerate_sheet_properties(property_callback callback, void* context) const
{
    for (sheet_property const& property : record_.properties)
        callback(context, property.name.c_str(), property.value.c_str(), property.group.c_str());
}

void sheet_metadata::enumerate_views(view_callback callback, void* context) const
{
    page_dimensions const& page = record_.page;
    // Takes off the offset, divides by the logical size and scales to the page. With offset 100,
    // logical width 1000 and page width 8.5, x = 600 gives 500 / 1000 * 8.5 = 4.25.
    auto const page_x = [&](double x) {
        return (x - page.logical.offset_x) / page.logical.width * page.width;
    };
    auto const page_y = [&](double y) {
        return (y - page.logical.offset_y) / page.logical.height * page.height;
    };

    for (sheet_view const& view : record_.views) {
        auto const [x0, y0, x1, y1] = view.logical_box;
        callback(context, view.name.c_str(), page_x(x0), page_y(y0), page_x(x1), page_y(y1));
    }
}

void sheet_metadata::write_json(output_stream& stream) const
{
    std::string const text = print_sheet(record_);
    stream.write(text.data(), text.size());
}

bool sheet_metadata::read_json(char const* text)
{
    // Uses the default bound and folds every reason for failure into false.
    return read_json(or_empty(text), kMaxMetadataKeptBytes) == read_result::read;
}

sheet_metadata::read_result sheet_metadata::read_json(std::string_view text, std::size_t most_kept)
try {
    parsed_sheet parsed = parse_sheet(text, most_kept);
    switch (parsed.failure) {
    // The one place here that assigns record_, so a text that is refused leaves the former content
    // as it was. On success the whole record is replaced, not merged. The parser gives `none` only
    // together with a record, which the dereference relies on.
    case parse_failure::none: record_ = std::move(*parsed.record); return read_result::read;
    case parse_failure::not_json: return read_result::not_json;
    case parse_failure::keeps_too_much: return read_result::keeps_too_much;
    }
    return read_result::not_json;
} catch (std::bad_alloc const&) {
    // The records are bounded, so only a host that is short of memory already gets here.
    return read_result::out_of_memory;
}

} // namespace rhz
