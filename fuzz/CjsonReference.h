// The reading of the metadata and the manifest as it was before the library read JSON in place: the text is
// parsed into a cJSON tree, from which the records are copied. The fuzzers hold the library to it.
#pragma once

#include "rhz/manifest.h"
#include "rhz/sheet_json.h"

#include <cJSON.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reference {

using rhz::u32;

/// A value that may be missing or of any type: each query answers empty or 0 unless it is of the type asked
/// for. Borrows from its tree.
class json_view {
public:
    // Null stands for a missing value. The queries accept it, so callers can chain lookups without
    // a check between them.
    explicit json_view(cJSON const* value) : value_(value) {}

    bool exists() const { return value_ != nullptr; }
    bool is_text() const { return cJSON_IsString(value_); }
    bool is_number() const { return cJSON_IsNumber(value_); }

    json_view operator[](char const* key) const
    {
        // A missing key, or a value that is no object, gives a missing view, so json["a"]["b"]
        // works without an "a". Of duplicate keys the first wins, while members() lists them all.
        return json_view(cJSON_IsObject(value_) ? cJSON_GetObjectItemCaseSensitive(value_, key) : nullptr);
    }
    // cJSON keeps the members of an object and the elements of an array in the same kind of child
    // list, so the type test here and in elements() is what tells them apart.
    std::vector<json_view> members() const { return cJSON_IsObject(value_) ? children() : Nothing(); }
    std::vector<json_view> elements() const { return cJSON_IsArray(value_) ? children() : Nothing(); }

    std::string key() const { return value_ && value_->string ? value_->string : ""; }
    std::string text() const
    {
        char const* const text = cJSON_GetStringValue(value_);
        return text ? text : "";
    }
    double number() const { return is_number() ? value_->valuedouble : 0; }
    // cJSON cuts off the fraction and clamps to the range of int: 3e9 reads as 2147483647, and
    // -1.9 as -1.
    std::int32_t integer() const { return is_number() ? value_->valueint : 0; }
    u32 unsigned_integer() const
    {
        // Wraps modulo 2^32 where integer() clamps: 4294967301 gives 5, and -1 gives 4294967295.
        // The step through a signed 64-bit integer is needed because converting a negative double
        // straight to an unsigned type is undefined. An infinite number, as from 1e999, leaves a
        // NaN here and so gives 0.
        double const low_bits = std::fmod(number(), 0x1p32);
        return std::isnan(low_bits) ? 0 : static_cast<u32>(static_cast<std::int64_t>(low_bits));
    }
    // Only a missing value and false count as unset. Null, 0 and a text all count as true, unlike
    // in the other queries, which ask for a type.
    bool flag() const { return value_ && !cJSON_IsFalse(value_); }

private:
    static std::vector<json_view> Nothing() { return {}; }
    // Needs a value that is not null; members() and elements() have tested the type before they
    // call it. The views keep the order of the text.
    std::vector<json_view> children() const
    {
        std::vector<json_view> views;
        for (cJSON const* child = value_->child; child; child = child->next)
            views.emplace_back(child);
        return views;
    }

    cJSON const* value_;
};

using tree = std::unique_ptr<cJSON, void (*)(cJSON*)>;

inline tree Parse(std::string_view text)
{
    // The copy supplies the terminating zero that a string_view may lack, and can go at once,
    // since cJSON copies its strings. A zero byte inside the text ends it early, and whatever
    // follows the first complete value is ignored. Text that does not parse gives a null tree.
    return {cJSON_Parse(std::string(text).c_str()), cJSON_Delete};
}

// Element is deduced from the function pointer, so the reader must be a plain function; a lambda
// would not match.
template <class Element>
std::vector<Element> read_each(std::vector<json_view> const& values, Element (*read)(json_view))
{
    std::vector<Element> elements;
    std::ranges::transform(values, std::back_inserter(elements), read);
    return elements;
}

// Records such as layers and fonts are keyed by a decimal id. Parsing stops at the first character
// that is no digit, so "12x" gives 12 and "abc" gives 0, and the cast keeps the low 32 bits, so
// "4294967297" gives 1.
inline u32 id_of(json_view member)
{
    return static_cast<u32>(std::strtoull(member.key().c_str(), nullptr, 10));
}

inline rhz::page_dimensions read_page(json_view json)
{
    // The paper offsets and rotation are not read, so they keep the defaults of the record, which
    // Same compares too.
    rhz::page_dimensions page{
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
    // Presence decides, not type: without the key the default transform stays, but any value under
    // it, even null, first sets all entries to zero.
    if (json_view const transform = json["source_to_logical_xform"]; transform.exists()) {
        page.source_to_logical = {};
        std::vector<json_view> const values = transform.elements();
        // A list that is too short leaves the zeros, and a longer one gives only its first
        // entries. An element that is no number becomes 0 and does not reject the list.
        if (values.size() >= rhz::kTransformSize)
            std::ranges::transform(std::span(values).first(rhz::kTransformSize),
                                   page.source_to_logical.begin(), &json_view::number);
    }
    return page;
}

inline rhz::hyperlink read_hyperlink(json_view json)
{
    return {json["name"].text(), json["url"].text()};
}

inline rhz::hyperlink_entry read_hyperlink_entry(json_view json)
{
    return {id_of(json), read_each(json.elements(), read_hyperlink)};
}

inline rhz::layer_state read_layer_state(json_view json)
{
    rhz::layer_state state{json["name"].text(), json["description"].text(), json["hidden"].flag(),
                           json["xref"].flag()};
    // An element that is no text is dropped, where text() alone would have added an empty name.
    for (json_view const layer : json["visible_layers"].elements())
        if (layer.is_text())
            state.visible_layers.push_back(layer.text());
    return state;
}

inline rhz::sheet_view read_view(json_view json)
{
    rhz::sheet_view view{.name = json["name"].text(), .layer_state = json["layer_state"].text()};
    std::vector<json_view> const box = json["logical_bbox"].elements();
    // All or nothing, unlike the transform of a page: one element too many, or one that is no
    // number, leaves the whole box at its default. Fractions are cut off, so 1.5 is stored as 1.
    if (box.size() == view.logical_box.size() && std::ranges::all_of(box, &json_view::is_number))
        std::ranges::transform(box, view.logical_box.begin(), &json_view::integer);
    return view;
}

inline rhz::embedded_font read_font(json_view json)
{
    return {id_of(json), json["file"].text(), json["name"].text(), json["face"].text(),
            json["logfont"].text()};
}

inline rhz::sheet_layer read_layer(json_view json)
{
    // A layer is written either as its bare name, "7": "Walls", or as an object with a name and a
    // group. The bare form leaves the group empty.
    return {id_of(json), json.is_text() ? json.text() : json["name"].text(), json["group"].text()};
}

inline std::vector<rhz::sheet_property> read_properties(json_view json)
{
    std::vector<rhz::sheet_property> properties;
    // Two levels: the outer key is the group, the inner one the property. A group that is no
    // object adds nothing, but a property whose value is no text is still listed, with an empty
    // value.
    for (json_view const group : json.members())
        for (json_view const property : group.members())
            properties.push_back({property.key(), property.text(), group.key()});
    return properties;
}

inline rhz::geom_metrics read_metrics(json_view json)
{
    rhz::geom_metrics metrics;
    // The table pairs each key with a pointer to its counter, so a metric added there is read here
    // without a change. A key missing from the text sets its counter to 0.
    for (rhz::reported_metric const& metric : rhz::kReportedMetrics)
        metrics.*metric.counter = json[metric.key].unsigned_integer();
    return metrics;
}

/// The record of a text, whether or not it keeps more than a bound.
inline std::optional<rhz::sheet_record> ParseSheet(std::string_view text)
{
    // The tree must outlive the views into it. The record holds copies, so it can be returned
    // after the tree is gone.
    tree const document = Parse(text);
    json_view const json(document.get());
    // Only text that does not parse has no record. Any other value, even 7 or [], gives one whose
    // lists and texts are empty.
    if (!json.exists())
        return std::nullopt;

    return rhz::sheet_record{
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
}

struct manifest {
    // The field has the name of its type. Before :: only the type is found, so
    // manifest::outcome::read still names the enumerator.
    enum class outcome { read = 0, not_json = 1, later_version = 2 } outcome = outcome::read;
    /// All that the text lists, also those outside the folder.
    std::vector<rhz::asset_entry> assets;
};

inline manifest ParseManifest(std::string_view text)
{
    tree const document = Parse(text);
    json_view const json(document.get());
    if (!json.exists())
        return {manifest::outcome::not_json};
    json_view const version = json["manifestversion"];
    // A missing version is treated like a later one. One that is no number reads as 0 and passes,
    // as does 1.9, which is cut to 1; 2 is refused.
    if (!version.exists() || version.integer() > 1)
        return {manifest::outcome::later_version};

    manifest read;
    // Each element gives an entry, even one that is no object, whose fields are then empty or 0.
    for (json_view const asset : json["assets"].elements())
        read.assets.push_back({asset["URI"].text(), asset["type"].text(), asset["mime"].text(),
                               asset["usize"].unsigned_integer()});
    return read;
}

/// Bit for bit, so that the sign of a zero counts.
inline bool Same(double a, double b)
{
    // Two NaNs with the same bits are also the same here, which == would deny.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <std::size_t Size>
bool Same(std::array<double, Size> const& a, std::array<double, Size> const& b)
{
    // Same names several overloads and cannot be passed by itself; the lambda picks the one for
    // doubles.
    return std::ranges::equal(a, b, [](double x, double y) { return Same(x, y); });
}

// Lists must agree in length and order. A field added to one of these records has to be added here
// as well, or a difference in it goes unnoticed; the metrics are the exception, being compared as
// a whole.
inline bool Same(rhz::sheet_record const& a, rhz::sheet_record const& b)
{
    rhz::page_dimensions const& p = a.page;
    rhz::page_dimensions const& q = b.page;
    bool const same_page =
        Same(p.width, q.width) && Same(p.height, q.height) && p.page_units == q.page_units &&
        p.model_units == q.model_units && Same(p.paper_offset_x, q.paper_offset_x) &&
        Same(p.paper_offset_y, q.paper_offset_y) && Same(p.paper_rotation, q.paper_rotation) &&
        p.hide_paper == q.hide_paper && Same(p.source_to_logical, q.source_to_logical) &&
        p.logical.width == q.logical.width && p.logical.height == q.logical.height &&
        p.logical.offset_x == q.logical.offset_x && p.logical.offset_y == q.logical.offset_y &&
        p.logical.plot_width == q.logical.plot_width && p.logical.plot_height == q.logical.plot_height;

    auto const same_view = [](rhz::sheet_view const& v, rhz::sheet_view const& w) {
        return v.name == w.name && Same(v.logical_box, w.logical_box) && v.layer_state == w.layer_state;
    };
    auto const same_state = [](rhz::layer_state const& s, rhz::layer_state const& t) {
        return s.name == t.name && s.description == t.description && s.hidden == t.hidden &&
               s.xref == t.xref && s.visible_layers == t.visible_layers;
    };
    auto const same_entry = [](rhz::hyperlink_entry const& e, rhz::hyperlink_entry const& f) {
        return e.id == f.id && std::ranges::equal(e.links, f.links, [](auto const& l, auto const& m) {
                   return l.name == m.name && l.url == m.url;
               });
    };
    auto const same_font = [](rhz::embedded_font const& f, rhz::embedded_font const& g) {
        return f.id == g.id && f.file == g.file && f.name == g.name && f.face == g.face &&
               f.logfont == g.logfont;
    };
    auto const same_layer = [](rhz::sheet_layer const& l, rhz::sheet_layer const& m) {
        return l.id == m.id && l.name == m.name && l.group == m.group;
    };
    auto const same_property = [](rhz::sheet_property const& p, rhz::sheet_property const& q) {
        return p.name == q.name && p.value == q.value && p.group == q.group;
    };
    auto const same_metrics = [](rhz::geom_metrics const& m, rhz::geom_metrics const& n) {
        // Covers the counters outside the table of reported metrics too. It relies on a struct
        // without padding, whose bytes could differ between equal values.
        return std::memcmp(&m, &n, sizeof m) == 0;
    };
    return a.title == b.title && a.sheet_order == b.sheet_order && a.sheet_id == b.sheet_id && same_page &&
           std::ranges::equal(a.views, b.views, same_view) && a.view_index == b.view_index &&
           std::ranges::equal(a.layer_states, b.layer_states, same_state) &&
           std::ranges::equal(a.hyperlinks, b.hyperlinks, same_entry) &&
           std::ranges::equal(a.embedded_fonts, b.embedded_fonts, same_font) &&
           std::ranges::equal(a.layers, b.layers, same_layer) &&
           std::ranges::equal(a.properties, b.properties, same_property) &&
           same_metrics(a.metrics, b.metrics);
}

inline bool Same(rhz::asset_entry const& a, rhz::asset_entry const& b)
{
    return a.uri == b.uri && a.type == b.type && a.mime == b.mime && a.usize == b.usize;
}

} // namespace reference
