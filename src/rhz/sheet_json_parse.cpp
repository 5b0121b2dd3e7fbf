/*
 * Turns the JSON text of a sheet into a sheet_record without letting the record grow past a byte
 * bound. parse_sheet first checks that the whole text is JSON, then a sheet_parser walks it, each
 * read method taking the value at which the shared json_reader stands. Records and texts are
 * charged against one remaining allowance, and the first charge that does not fit stops the reader
 * and discards everything read. kept_bytes adds up the same charges for a finished record, so the
 * two must change together.
 */
#include "rhz/sheet_json.h"

#include "rhz/json_reader.h"

#include <utility>

namespace rhz {
namespace {

/// As strtoull reads a text in base 10, without a locale: after white space, a sign and the digits. A value
/// past 64 bits is the largest, and a minus sign negates modulo 2^64.
u64 leading_number(json_text text)
{
    // These live outside the lambda because the text comes in pieces: a sign may end one piece and
    // its digits begin the next.
    bool before_number = true;
    bool negative = false;
    bool too_large = false;
    u64 value = 0;
    text.for_each_piece([&](std::string_view piece) {
        for (char const c : piece) {
            bool const is_space = c == ' ' || (c >= '\t' && c <= '\r');
            if (before_number && is_space)
                continue;
            if (before_number && (c == '+' || c == '-')) {
                before_number = false;
                negative = c == '-';
                continue;
            }
            before_number = false;
            if (c < '0' || c > '9')
                return false;
            auto const digit = static_cast<u64>(c - '0');
            // Asks before multiplying whether value * 10 + digit would pass UINT64_MAX. With value
            // 1844674407370955161, digit 5 just fits and gives 18446744073709551615, while digit 6
            // lowers the limit to 1844674407370955160 and sets the flag. The flag stays set, so
            // the wrapped value is never returned.
            too_large = too_large || value > (UINT64_MAX - digit) / 10;
            value = value * 10 + digit;
        }
        return true;
    });
    // Tested before the sign, so a number that is too large gives UINT64_MAX with a minus sign as
    // well.
    if (too_large)
        return UINT64_MAX;
    return negative ? 0 - value : value;
}

/// Ids are written signed, and a minus sign wraps back to the id.
u32 id_of(json_text key)
{
    // Keeps the low 32 bits: "-1" is 2^64 - 1 as 64 bits and becomes 4294967295, the same id that
    // "4294967295" gives. A key without leading digits, such as "abc", gives 0.
    return static_cast<u32>(leading_number(key));
}

/// Reads the records of a sheet, and stops once they would keep more than a bound. Each member that is read
/// is the first of its name, and one of another type counts as empty or 0.
class sheet_parser {
public:
    sheet_parser(std::string_view text, std::size_t most_kept) : json_(text), left_(most_kept) {}

    parsed_sheet parse();

private:
    /// False once the records would keep more than the bound, which ends the read.
    bool keep(std::size_t bytes);
    void keep_too_much();
    /// Counted as kept.
    std::string keep_text(json_text text);
    std::string text();
    double number() { return json_.number().value_or(0); }

    void read_root(sheet_record& sheet);
    page_dimensions read_page();
    std::array<double, kTransformSize> read_transform();
    template <class Element, class Read>
    void read_elements(std::vector<Element>& list, Read read);
    template <class Element, class Read>
    void read_members(std::vector<Element>& list, Read read);
    sheet_view read_view();
    std::array<double, 4> read_box();
    layer_state read_layer_state();
    hyperlink_entry read_hyperlink_entry(u32 id);
    hyperlink read_hyperlink();
    embedded_font read_font(u32 id);
    sheet_layer read_layer(u32 id);
    void read_properties(std::vector<sheet_property>& properties);
    geom_metrics read_metrics();

    // One reader serves all the methods, so a read method must be called while it stands at the
    // value that method is meant to take.
    json_reader json_;
    // What may still be kept. It starts at the bound and only falls.
    std::size_t left_;
    bool kept_too_much_ = false;
};

parsed_sheet sheet_parser::parse()
{
    sheet_record sheet;
    // The root record is charged before anything is read, so a bound below its size refuses even
    // an empty object.
    if (keep(sizeof sheet))
        read_root(sheet);
    // Asked before ok(), so that a read stopped by the bound is reported as keeps_too_much
    // whatever state stop() leaves the reader in.
    if (kept_too_much_)
        return {.failure = parse_failure::keeps_too_much};
    if (!json_.ok())
        return {.failure = parse_failure::not_json};
    return {.record = std::move(sheet)};
}

bool sheet_parser::keep(std::size_t bytes)
{
    // Compared before subtracting, as left_ is unsigned and would wrap to a huge allowance. With
    // 100 left, a charge of 100 passes and leaves 0, and then a charge of 1 fails.
    if (bytes > left_) {
        keep_too_much();
        return false;
    }
    left_ -= bytes;
    return true;
}

void sheet_parser::keep_too_much()
{
    kept_too_much_ = true;
    json_.stop();
}

std::string sheet_parser::keep_text(json_text text)
{
    // The allowance bounds the unescaping itself. The charge is the unescaped size, which is what
    // the record holds and kept_bytes counts: "a\nb" is 4 characters between its quotes in the
    // file and costs 3.
    std::optional<std::string> kept = text.unescaped(left_);
    if (!kept) {
        keep_too_much();
        return {};
    }
    left_ -= kept->size();
    return std::move(*kept);
}

std::string sheet_parser::text()
{
    std::optional<json_text> const text = json_.text();
    return text ? keep_text(*text) : std::string();
}

void sheet_parser::read_root(sheet_record& sheet)
{
    // A sheet that states no order has the order 0.
    sheet.sheet_order = 0;
    // A name is taken once, so a second "title" matches no branch and its value goes unread. A new
    // member needs a branch here and, if it holds text or records, a matching term in kept_bytes.
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "title"))
            sheet.title = text();
        else if (first.take(key, "sheet_order"))
            sheet.sheet_order = integer_of(number());
        else if (first.take(key, "sheet_id"))
            sheet.sheet_id = text();
        else if (first.take(key, "page_dimensions"))
            sheet.page = read_page();
        else if (first.take(key, "views"))
            read_elements(sheet.views, [this] { return read_view(); });
        else if (first.take(key, "layer_states"))
            read_elements(sheet.layer_states, [this] { return read_layer_state(); });
        else if (first.take(key, "hyperlinks"))
            read_members(sheet.hyperlinks, [this](u32 id) { return read_hyperlink_entry(id); });
        else if (first.take(key, "embedded_fonts"))
            read_members(sheet.embedded_fonts, [this](u32 id) { return read_font(id); });
        else if (first.take(key, "layers"))
            read_members(sheet.layers, [this](u32 id) { return read_layer(id); });
        else if (first.take(key, "sheet_properties"))
            read_properties(sheet.properties);
        else if (first.take(key, "geom_metrics"))
            sheet.metrics = read_metrics();
    }
}

/// The paper's offset and rotation are not read.
page_dimensions sheet_parser::read_page()
{
    page_dimensions page;
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "page_width"))
            page.width = number();
        else if (first.take(key, "page_height"))
            page.height = number();
        else if (first.take(key, "page_units"))
            page.page_units = text();
        else if (first.take(key, "model_units"))
            page.model_units = text();
        else if (first.take(key, "hide_paper"))
            page.hide_paper = json_.flag();
        else if (first.take(key, "source_to_logical_xform"))
            page.source_to_logical = read_transform();
        else if (first.take(key, "logical_offset_x"))
            page.logical.offset_x = integer_of(number());
        else if (first.take(key, "logical_offset_y"))
            page.logical.offset_y = integer_of(number());
        else if (first.take(key, "logical_width"))
            page.logical.width = unsigned_of(number());
        else if (first.take(key, "logical_height"))
            page.logical.height = unsigned_of(number());
        else if (first.take(key, "plot_width"))
            page.logical.plot_width = unsigned_of(number());
        else if (first.take(key, "plot_height"))
            page.logical.plot_height = unsigned_of(number());
    }
    return page;
}

/// All zeros unless it has 16 values.
std::array<double, kTransformSize> sheet_parser::read_transform()
{
    std::array<double, kTransformSize> transform{};
    std::size_t count = 0;
    // Stops at 16, so a longer array gives its first 16 values, while a shorter one is cleared
    // below and not left half filled. An element that is not a number still counts, as 0.
    for (json_reader::cursor elements = json_.elements(); elements.next() && count < kTransformSize; ++count)
        transform[count] = number();
    if (count < kTransformSize)
        transform = {};
    return transform;
}

template <class Element, class Read>
void sheet_parser::read_elements(std::vector<Element>& list, Read read)
{
    // The element is charged before it is read, and its texts and inner lists are charged while it
    // is read. A charge that does not fit has stopped the reader, which is what ends the loop.
    for (json_reader::cursor elements = json_.elements(); elements.next();)
        if (keep(sizeof(Element)))
            list.push_back(read());
}

/// Of an object whose keys are ids.
template <class Element, class Read>
void sheet_parser::read_members(std::vector<Element>& list, Read read)
{
    for (json_reader::cursor members = json_.members(); members.next();)
        if (keep(sizeof(Element)))
            list.push_back(read(id_of(members.key())));
}

sheet_view sheet_parser::read_view()
{
    sheet_view view;
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "name"))
            view.name = text();
        else if (first.take(key, "logical_bbox"))
            view.logical_box = read_box();
        else if (first.take(key, "layer_state"))
            view.layer_state = text();
    }
    return view;
}

/// All zeros unless it is 4 numbers.
std::array<double, 4> sheet_parser::read_box()
{
    std::array<double, 4> box{};
    std::size_t count = 0;
    bool all_numbers = true;
    for (json_reader::cursor elements = json_.elements(); elements.next() && all_numbers; ++count) {
        std::optional<double> const value = json_.number();
        // The size test keeps a fifth element from being written past the box and also spoils the
        // result. [1, 2, 3, 4] ends with count 4 and is kept; [1, 2, 3] ends with count 3 and [1,
        // 2, 3, 4, 5] with all_numbers false, and both give zeros.
        all_numbers = value && count < box.size();
        if (all_numbers)
            box[count] = integer_of(*value);
    }
    if (count != box.size() || !all_numbers)
        box = {};
    return box;
}

layer_state sheet_parser::read_layer_state()
{
    layer_state state;
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "name")) {
            state.name = text();
        } else if (first.take(key, "description")) {
            state.description = text();
        } else if (first.take(key, "hidden")) {
            state.hidden = json_.flag();
        } else if (first.take(key, "xref")) {
            state.xref = json_.flag();
        } else if (first.take(key, "visible_layers")) {
            // Elements that are not texts are passed over without a charge, so ["A", 7, "B"] gives
            // two names. Each name costs sizeof(std::string) as well as its characters.
            for (json_reader::cursor layers = json_.elements(); layers.next();)
                if (json_.next_is_text() && keep(sizeof(std::string)))
                    state.visible_layers.push_back(text());
        }
    }
    return state;
}

hyperlink_entry sheet_parser::read_hyperlink_entry(u32 id)
{
    // The entry itself was charged by read_members; its links are charged here, one by one.
    hyperlink_entry entry{id};
    read_elements(entry.links, [this] { return read_hyperlink(); });
    return entry;
}

hyperlink sheet_parser::read_hyperlink()
{
    hyperlink link;
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "name"))
            link.name = text();
        else if (first.take(key, "url"))
            link.url = text();
    }
    return link;
}

embedded_font sheet_parser::read_font(u32 id)
{
    embedded_font font{id};
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "file"))
            font.file = text();
        else if (first.take(key, "name"))
            font.name = text();
        else if (first.take(key, "face"))
            font.face = text();
        else if (first.take(key, "logfont"))
            font.logfont = text();
    }
    return font;
}

/// A layer may be written as its name alone.
sheet_layer sheet_parser::read_layer(u32 id)
{
    sheet_layer layer{id};
    // "5": "Walls" gives id 5, the name Walls and an empty group.
    if (json_.next_is_text()) {
        layer.name = text();
        return layer;
    }
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "name"))
            layer.name = text();
        else if (first.take(key, "group"))
            layer.group = text();
    }
    return layer;
}

/// Each property keeps its group's name.
void sheet_parser::read_properties(std::vector<sheet_property>& properties)
{
    for (json_reader::cursor groups = json_.members(); groups.next();) {
        // A name that cannot be kept once does not fail a group without properties.
        std::optional<std::string> const group = groups.key().unescaped(left_);
        for (json_reader::cursor members = json_.members(); members.next();) {
            if (!group)
                return keep_too_much();
            // The group's name is charged for each property, since each holds its own copy: three
            // properties in the group "Size" cost 12 bytes for it. A group without properties
            // costs nothing.
            if (!keep(sizeof(sheet_property) + group->size()))
                return;
            // A text that does not fit comes back empty and the property is still added, but parse
            // then sees the flag and drops the whole record.
            std::string name = keep_text(members.key());
            std::string value = text();
            properties.push_back({std::move(name), std::move(value), *group});
        }
    }
}

geom_metrics sheet_parser::read_metrics()
{
    geom_metrics metrics;
    first_members first;
    for (json_reader::cursor members = json_.members(); members.next();) {
        for (reported_metric const& metric : kReportedMetrics) {
            // The row that matches takes the value and ends the search. A name that is not in the
            // table, or that was taken before, matches no row and its value goes unread.
            if (first.take(members.key(), metric.key)) {
                metrics.*metric.counter = unsigned_of(number());
                break;
            }
        }
    }
    return metrics;
}

} // namespace

parsed_sheet parse_sheet(std::string_view text, std::size_t most_kept)
{
    // The records are read only from JSON, so that no text that is not can keep anything.
    if (!is_json(text))
        return {.failure = parse_failure::not_json};
    return sheet_parser(text, most_kept).parse();
}

// Must match the parser's charges term for term: sizeof for each record and size(), not capacity,
// for each text. A sheet whose only content is a layer named "Walls" costs sizeof(sheet_record) +
// sizeof(sheet_layer) + 5.
std::size_t kept_bytes(sheet_record const& sheet)
{
    std::size_t bytes = sizeof sheet + sheet.title.size() + sheet.sheet_id.size() +
                        sheet.page.page_units.size() + sheet.page.model_units.size();
    for (sheet_view const& view : sheet.views)
        bytes += sizeof view + view.name.size() + view.layer_state.size();
    for (layer_state const& state : sheet.layer_states) {
        bytes += sizeof state + state.name.size() + state.description.size();
        for (std::string const& layer : state.visible_layers)
            bytes += sizeof(std::string) + layer.size();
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
