#pragma once

#include "toolkit/PropertyRows.h"

#include <optional>
#include <span>

namespace QMX {

/// Writes rows on one entity under one category. Without a table nothing is written.
class CategoryRows {
public:
    CategoryRows(pdb::PropertyTable* table, pdb::Id entity, UTF8String category, bool visible = true)
        : table_(table), entity_(entity), category_(std::move(category)), visible_(visible)
    {}

    void AddText(char const* name, UTF8String const& text) const
    {
        ExporterUtil::AddTextRow(table_, entity_, Attribute(name), text);
    }
    void AddText(char const* name, UTF16String const& text) const { AddText(name, ToUTF8(text)); }

    template <class Char>
    void AddUnlessEmpty(char const* name, BasicString<Char> const& text) const
    {
        if (!text.IsEmpty())
            AddText(name, text);
    }

    /// A text that is given is written even when it is empty.
    void AddIfGiven(char const* name, std::optional<UTF16String> const& text) const
    {
        if (text)
            AddText(name, *text);
    }

    /// The word at the code's index. A code that has none, or a null one, writes no row.
    template <class Enum>
    void AddCode(char const* name, std::optional<Enum> code, std::span<char const* const> words) const
    {
        std::size_t const index = code ? static_cast<std::size_t>(*code) : words.size();
        if (index < words.size() && words[index])
            AddText(name, UTF8String(words[index]));
    }

    void AddNumber(char const* name, std::optional<double> number, char const* unit = nullptr) const
    {
        pdb::AttributeDef attribute = Attribute(name);
        attribute.data_type_context = unit;
        if (number)
            ExporterUtil::AddDoubleRow(table_, entity_, attribute, *number);
    }
    void AddInteger(char const* name, std::int64_t value) const
    {
        ExporterUtil::AddIntegerRow(table_, entity_, Attribute(name), value);
    }
    void AddBoolean(char const* name, bool value) const
    {
        ExporterUtil::AddBooleanRow(table_, entity_, Attribute(name), value);
    }

    UTF8String const& Category() const { return category_; }

private:
    pdb::AttributeDef Attribute(char const* name) const
    {
        return {.name = name, .category = category_.CStr(), .flags = ExporterUtil::FlagsOf(visible_)};
    }

    pdb::PropertyTable* table_;
    pdb::Id entity_;
    UTF8String category_;
    bool visible_;
};

} // namespace QMX
