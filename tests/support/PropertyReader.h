// Reads a finished property database back, with plain SQLite and none of the code that wrote it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace support {

/// A value in its storage class. Compare it with a literal: `value == "Wall"`, `value == 3`, `value == 2.5`.
/// An integer equals the same real, since the database keeps whichever came first; true is stored as 1.
class StoredValue {
public:
    struct Blob {
        std::string bytes;
        bool operator==(Blob const&) const = default;
    };

    StoredValue() = default; ///< NULL.
    StoredValue(int integer) : content_(std::int64_t{integer}) {}
    StoredValue(std::int64_t integer) : content_(integer) {}
    StoredValue(double real) : content_(real) {}
    StoredValue(char const* text) : content_(std::string(text)) {}
    StoredValue(std::string text) : content_(std::move(text)) {}
    StoredValue(Blob blob) : content_(std::move(blob)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool IsText() const { return std::holds_alternative<std::string>(content_); }

    /// These throw for a value of another kind; `Number` also takes an integer.
    std::int64_t Integer() const { return std::get<std::int64_t>(content_); }
    double Number() const;
    std::string const& Text() const { return std::get<std::string>(content_); }

    friend bool operator==(StoredValue const& a, StoredValue const& b);
    friend std::ostream& operator<<(std::ostream& out, StoredValue const& value);

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> content_;
};

/// The rows that a statement gives on any SQLite file. Throws when it fails.
std::vector<std::vector<StoredValue>> Query(std::filesystem::path const& file, std::string const& sql);

/// One property with its attribute. A text that is NULL reads as empty.
struct PropertyRow {
    std::string category;
    std::string name;
    std::string displayName;
    int type = 0;
    int flags = 0;
    std::string context;
    StoredValue value;
    std::string description;
    int precision = 0;
    std::string braskParameter;

    bool operator==(PropertyRow const&) const = default;
};

std::ostream& operator<<(std::ostream& out, PropertyRow const& row);

/// Holds the whole table "objects" in memory. Throws when the file cannot be read, and when a row names an
/// entity, attribute or value that does not exist. Where an attribute is asked for as "category/name" or as
/// "name" alone, the latter matches every category.
class PropertyReader {
public:
    using Id = std::int64_t;

    explicit PropertyReader(std::filesystem::path const& file);

    /// The external id of every entity.
    std::map<Id, std::string> const& Entities() const { return externalIds_; }
    bool HasEntity(Id entity) const { return externalIds_.contains(entity); }
    std::string const& ExternalId(Id entity) const { return externalIds_.at(entity); }

    /// These answer the first such entity, or 0.
    Id FindByExternalId(std::string_view externalId) const;
    Id FindByName(std::string_view name) const;
    std::vector<Id> FindAllByName(std::string_view name) const;

    /// In the order of insertion; none for an unknown entity.
    std::vector<PropertyRow> const& Rows(Id entity) const;
    std::vector<PropertyRow> Rows(Id entity, std::string_view attribute) const;
    std::vector<StoredValue> Values(Id entity, std::string_view attribute) const;

    /// These throw unless the entity has exactly one such row.
    PropertyRow Row(Id entity, std::string_view attribute) const;
    StoredValue Value(Id entity, std::string_view attribute) const { return Row(entity, attribute).value; }

    /// From the built-in attributes. The name is the first one, or empty.
    std::string Name(Id entity) const;
    std::vector<Id> Children(Id entity) const { return Links(entity, "__child__/child"); }
    std::vector<Id> Parents(Id entity) const { return Links(entity, "__parent__/parent"); }

    /// The values of an attribute that refers to other entities.
    std::vector<Id> Links(Id entity, std::string_view attribute) const;

private:
    std::map<Id, std::string> externalIds_;
    std::map<Id, std::vector<PropertyRow>> rows_;
};

} // namespace support
