// What a property table says about the rows that it could not add.
#pragma once

#include "pdb/Id.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pdb {

/// Prints on standard error the first few rows of each kind that could not be added, and only counts the
/// rest, so that a database whose disk fails under millions of rows says so in a few dozen lines. All that
/// it prints, the counts included, stays well under 64 KiB. One thread at a time.
class FailureLines {
public:
    /// Of each kind; the rest are only counted.
    static constexpr std::int64_t kPrintedOfEachKind = 10;
    /// Of a name or value in a line. A longer one is cut, at the start of a character, and followed by
    /// "...".
    static constexpr std::size_t kLongestText = 1000;
    /// Attributes, objects, values and properties.
    static constexpr std::size_t kKinds = 4;

    FailureLines() = default;
    /// Prints, for each kind, how many were not printed.
    ~FailureLines();
    FailureLines(FailureLines const&) = delete;
    FailureLines& operator=(FailureLines const&) = delete;

    /// A null text is printed as "(null)".
    void AttributeNotAdded(char const* name);
    void ObjectNotAdded(char const* externalId);
    void ValueNotAdded(char const* value);
    void PropertyNotAdded(Id entity, Id attribute, Id valueId);

private:
    enum class Kind : std::size_t { Attribute = 0, Object = 1, Value = 2, Property = 3 };

    /// Counts one row of the kind, and answers whether it is among those printed.
    bool Counts(Kind kind);
    void PrintText(Kind kind, char const* text);

    std::array<std::int64_t, kKinds> counts_{};
};

} // namespace pdb
