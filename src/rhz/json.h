// cJSON, made safe to use: one class builds a document, one looks into a document from anywhere.
#pragma once

#include "rhz/types.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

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

/// A value that may be missing or of any type: each query answers empty or 0 unless it is of the type asked
/// for. Borrows from its document.
class json_view {
public:
    explicit json_view(cJSON const* value) : value_(value) {}

    bool exists() const { return value_ != nullptr; }
    bool is_text() const;
    bool is_number() const;

    json_view operator[](char const* key) const;
    std::vector<json_view> members() const;
    std::vector<json_view> elements() const;

    /// The key under which this is a member.
    std::string key() const;
    std::string text() const;
    double number() const;
    /// Truncated toward zero and clamped.
    std::int32_t integer() const;
    /// Truncated toward zero and kept to the low 32 bits.
    u32 unsigned_integer() const;
    /// True for any value but `false`.
    bool flag() const;

private:
    std::vector<json_view> children() const;

    cJSON const* value_;
};

class json_document {
public:
    /// An empty object.
    json_document();
    /// `view` does not exist when the text does not parse.
    explicit json_document(char const* text);

    json_builder builder() { return json_builder(root_.get()); }
    json_view view() const { return json_view(root_.get()); }

    /// Formatted, with U+FFFD in place of each sequence of a text that is not UTF-8. Empty when memory runs
    /// out.
    std::string print() const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> root_;
};

} // namespace rhz
