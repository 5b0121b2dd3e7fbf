#pragma once

#include "rhz/sheet_record.h"
#include "rhz/stream.h"

#include <cstddef>
#include <string_view>

namespace rhz {

/// Everything about one sheet that a viewer needs beside the drawing stream.
/// Texts are UTF-8 and are copied; a null text counts as empty. Nothing is validated.
class sheet_metadata {
public:
    /// `group` is null for a layer without one.
    using layer_callback = void (*)(void* context, u32 id, char const* name, char const* group);
    using property_callback = void (*)(void* context, char const* name, char const* value, char const* group);
    /// The corners are in page units.
    using view_callback = void (*)(void* context, char const* name, double x0, double y0, double x1,
                                   double y1);

    void set_title(char const* title);
    void set_logical_size(u32 width, u32 height);
    void set_logical_offset(int x, int y);
    void set_plot_size(u32 width, u32 height);
    void set_page_size(double width, double height, char const* units, bool show_paper);
    void set_paper_offset(double x, double y);
    void set_paper_rotation(double rotation);
    void set_source_to_logical_xform(double const transform[kTransformSize], char const* model_units);
    void set_metrics(geom_metrics const& metrics);

    void add_layer(u32 id, char const* name, char const* group);
    /// The file has no place for the two further texts.
    void add_sheet_property(char const* name, char const* value, char const* group,
                            char const* further = nullptr, char const* second_further = nullptr);
    void add_embedded_font(u32 id, char const* file, char const* name, char const* face, char const* logfont);
    void add_hyperlinks(u32 id, int count, char const* const* urls, char const* const* names);
    void add_layer_state(char const* name, char const* description, bool hidden, bool xref,
                         char const* const* visible_layers, u32 count);
    /// The box is in logical units. Adding a name again replaces only its box.
    void add_view(char const* name, double x0, double y0, double x1, double y1, char const* layer_state);

    char const* title() const { return record_.title.c_str(); }
    char const* sheet_id() const { return record_.sheet_id.c_str(); }
    char const* page_units() const { return record_.page.page_units.c_str(); }
    char const* model_units() const { return record_.page.model_units.c_str(); }
    u32 sheet_order() const { return static_cast<u32>(record_.sheet_order); }
    bool hide_paper() const { return record_.page.hide_paper; }
    logical_space const& logical_size() const { return record_.page.logical; }
    geom_metrics const& metrics() const { return record_.metrics; }

    void enumerate_layers(layer_callback callback, void* context) const;
    void enumerate_sheet_properties(property_callback callback, void* context) const;
    void enumerate_views(view_callback callback, void* context) const;

    /// One write, of whose failure only the stream knows.
    void write_json(output_stream& stream) const;

    /// Replaces everything, or answers false and changes nothing when the text is not JSON or its records
    /// would keep more than `kMaxMetadataKeptBytes` (limits.h), or memory runs out. The paper's offset and
    /// rotation are not read, and the boxes of views are truncated to integers.
    bool read_json(char const* text);

    enum class read_result { read = 0, not_json = 1, keeps_too_much = 2, out_of_memory = 3 };

    /// As `read_json`, with records that keep at most `most_kept` bytes; answers why it failed.
    read_result read_json(std::string_view text, std::size_t most_kept);

private:
    // Checks the record against its reader's limits before it writes it.
    friend class rhz_package;

    sheet_record record_;
};

} // namespace rhz
