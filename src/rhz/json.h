// cJSON's builder and printer, made safe to use. Texts from elsewhere are read by json_reader.h.
#pragma once

#include "rhz/types.h"

#include <memory>
#include <span>
#include <string>

struct cJSON;

namespace rhz {

/// Appends to an object, or to an array, which takes no keys. Keys may repeat. Borrows from its document.
class json_builder {
public:
    explicit json_builder(cJSON* container) : container_(container) {}

    void add_text(char const* key, std::string const& text) const;
    void add_text_unless_empty(char const* key, std::string const& text) const;
    void add_number(char const* key, double number) const;
    void add_numbers(char const* key, std::span<double const> numbers) const;
    /// Adds `true`, or nothing.
    void add_flag(char const* key, bool is_set) const;
    json_builder add_object(char const* key = nullptr) const;
    json_builder add_array(char const* key) const;

private:
    cJSON* add(char const* key, cJSON* value) const;

    cJSON* container_;
};

class json_document {
public:
    /// An empty object.
    json_document();

    json_builder builder() { return json_builder(root_.get()); }

    /// Formatted, with U+FFFD in place of each sequence of a text that is not UTF-8. Empty when memory runs
    /// out.
    std::string print() const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> root_;
};

} // namespace rhz
