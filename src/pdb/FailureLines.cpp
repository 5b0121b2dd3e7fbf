/*
 * Reports failed rows on standard error without flooding it. Each public method counts its row
 * under a kind and prints a line while that kind is within its limit; the destructor sums up the
 * rest. The counts are plain members without a lock.
 */
#include "pdb/FailureLines.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace pdb {

namespace {

struct KindText {
    char const* line;   ///< Before the name or value.
    char const* plural; ///< For the count of those not printed.
};

// Indexed by `FailureLines::Kind`. A property's line has numbers, and is printed by itself.
constexpr std::array<KindText, FailureLines::kKinds> kKindTexts{{{"Failed to add attribute: ", "attributes"},
                                                                 {"Failed to add object: ", "objects"},
                                                                 {"Failed to add value: ", "values"},
                                                                 {nullptr, "properties"}}};

/// A byte of UTF-8 that continues a character is 10xxxxxx.
bool IsInsideCharacter(char byte)
{
    constexpr unsigned char kTopBits = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kTopBits) == kContinuation;
}

} // namespace

FailureLines::~FailureLines()
{
    // After 25 failed values, ten have had their own line and this prints "Failed to add 15 more
    // values".
    for (std::size_t kind = 0; kind < counts_.size(); ++kind) {
        if (counts_[kind] > kPrintedOfEachKind)
            std::fprintf(stderr, "Failed to add %" PRId64 " more %s\n", counts_[kind] - kPrintedOfEachKind,
                         kKindTexts[kind].plural);
    }
}

void FailureLines::AttributeNotAdded(char const* name)
{
    PrintText(Kind::Attribute, name);
}

void FailureLines::ObjectNotAdded(char const* externalId)
{
    PrintText(Kind::Object, externalId);
}

void FailureLines::ValueNotAdded(char const* value)
{
    PrintText(Kind::Value, value);
}

void FailureLines::PropertyNotAdded(Id entity, Id attribute, Id valueId)
{
    // Counts has a side effect, so it is called exactly once for each failed row.
    if (Counts(Kind::Property))
        std::fprintf(stderr, "Failed to add property %" PRId64 " %" PRId64 " %" PRId64 "\n", entity,
                     attribute, valueId);
}

bool FailureLines::Counts(Kind kind)
{
    // Counting comes before comparing: the tenth row still answers true, the eleventh false.
    return ++counts_[static_cast<std::size_t>(kind)] <= kPrintedOfEachKind;
}

void FailureLines::PrintText(Kind kind, char const* text)
{
    if (!Counts(kind))
        return;

    text = text != nullptr ? text : "(null)";
    // One byte past the limit is enough to tell that a text is too long, without reading all of
    // it.
    std::size_t length = strnlen(text, kLongestText + 1);
    bool const isCut = length > kLongestText;
    if (isCut) {
        length = kLongestText;
        // `text[length]` is the first byte left out. If a three-byte character starts at byte 998,
        // bytes 1000 and 999 continue it, so the cut moves back to 998 and drops the character
        // whole.
        while (length > 0 && IsInsideCharacter(text[length]))
            --length;
    }
    // The precision ends the text, since a cut one has no terminator there.
    std::fprintf(stderr, "%s%.*s%s\n", kKindTexts[static_cast<std::size_t>(kind)].line,
                 static_cast<int>(length), text, isCut ? "..." : "");
}

} // namespace pdb
