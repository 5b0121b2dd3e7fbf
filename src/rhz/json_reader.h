// A JSON text read in place, one value after the other, without a tree: a caller takes the values that it
// wants, and the reader skips the rest. Files of this format are written with cJSON, and each value is read
// as cJSON's parser reads it:
// - the text ends at its first zero byte; a byte-order mark before the root is skipped, and so is anything
//   after it;
// - every byte up to the space counts as white space;
// - a number is what strtod reads of the longest run of digits, signs, points and exponent marks, rounded as
//   strtod rounds, whatever the locale; beyond the range of a double it is an infinity or a zero;
// - a text takes every byte but its closing quote as it stands. Of the escapes it takes those of one
//   character, \b \f \n \r \t \" \\ \/, and \u with four hex digits, where a digit that is not one
//   makes it U+0000, and a surrogate must be the first half of a pair;
// - at most `json_reader::kMaxDepth` containers are open at once.
// Nothing here recurses: a container is skipped in a loop, whatever its depth.
#pragma once

#include "rhz/limits.h"
#include "rhz/types.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rhz {

/// What one escape of a text stands for: UTF-8 for a \u, one byte for the others.
struct json_escape {
    char bytes[4] = {};
    u8 size = 0;
    /// The characters of the escape in the text; 0 when it is not one that cJSON takes.
    u8 length = 0;
};

/// The escape at the start of `escaped`, which starts with a backslash and runs to the closing quote.
json_escape read_escape(std::string_view escaped);

/// A text of the input as it stands between its quotes, borrowed from the input. Its escapes were checked.
/// Unescaped, it ends at its first U+0000, as the C string of cJSON did.
class json_text {
public:
    json_text() = default;
    json_text(std::string_view raw, bool has_escapes) : raw_(raw), has_escapes_(has_escapes) {}

    /// Calls `take(piece)` with each piece of the unescaped text in turn, until it answers false.
    template <class Take>
    void for_each_piece(Take take) const;

    /// Nothing when the unescaped text would pass `most` bytes, which it then does not take.
    std::optional<std::string> unescaped(std::size_t most = SIZE_MAX) const;

    bool operator==(std::string_view text) const;

private:
    std::string_view raw_;
    bool has_escapes_ = false;
};

class json_reader {
public:
    /// The containers that may be open at once.
    static constexpr std::size_t kMaxDepth = kMaxJsonDepth;

    /// Borrows `text` until the read ends. The next value is the root.
    explicit json_reader(std::string_view text);

    /// The values of a container in turn. Each `next` skips what the caller left unread of the value before.
    class cursor {
    public:
        bool next() { return reader_ && reader_->next(depth_, key_); }
        /// Of the current member of an object; borrowed from the input, and not changed by reading its value.
        json_text key() const { return key_; }

    private:
        friend class json_reader;
        cursor() = default;
        cursor(json_reader& reader, std::size_t depth) : reader_(&reader), depth_(depth) {}

        json_reader* reader_ = nullptr;
        std::size_t depth_ = 0;
        json_text key_;
    };

    // Each of these reads the next value, and skips it when it is of another type.
    /// The members of an object.
    cursor members();
    /// The elements of an array.
    cursor elements();
    std::optional<json_text> text();
    std::optional<double> number();
    /// False for `false`, true for any other value.
    bool flag();
    void skip();

    /// Leaves the value unread.
    bool next_is_text();

    /// True while all that was read is JSON and the read was not stopped.
    bool ok() const { return ok_; }
    /// Nothing is read any more: each cursor ends, and each value is missing.
    void stop() { ok_ = false; }

private:
    /// `first`: in a container, before its first value or its end.
    enum class place : u8 { before_value = 0, first = 1, after_value = 2 };

    bool next(std::size_t depth, json_text& key);
    char peek();
    void step();
    void skip_within(std::size_t depth);
    void advance();
    void open(bool is_object);
    std::optional<json_text> scan_text();
    std::optional<double> scan_number();
    void scan_word();
    void skip_space();
    void fail() { ok_ = false; }

    char const* at_;
    char const* end_;
    std::size_t depth_ = 0;
    /// Where the read stands in the innermost open container, or at the root.
    place place_ = place::before_value;
    bool ok_ = true;
    std::bitset<kMaxDepth> is_object_;
    json_text key_;
};

/// Which names of an object's members were met. A lookup by name finds the first member of a name, so a
/// later one is skipped.
class first_members {
public:
    /// Whether `key` is `name`, and no member before was.
    bool take(json_text key, std::string_view name);

private:
    /// The most names that one object is read for: the counters of a sheet.
    static constexpr std::size_t kMostNames = 24;

    std::string_view met_[kMostNames];
    std::size_t count_ = 0;
};

/// Whether cJSON parses `text`.
bool is_json(std::string_view text);

/// Truncated toward zero and clamped to 32 bits, as cJSON keeps a number as an int.
std::int32_t integer_of(double number);

/// Truncated toward zero and kept to the low 32 bits.
u32 unsigned_of(double number);

template <class Take>
void json_text::for_each_piece(Take take) const
{
    std::string_view rest = raw_;
    while (!rest.empty()) {
        std::size_t const plain = has_escapes_ ? std::min(rest.find('\\'), rest.size()) : rest.size();
        if (plain > 0 && !take(rest.substr(0, plain)))
            return;
        rest.remove_prefix(plain);
        if (rest.empty())
            return;

        json_escape const escape = read_escape(rest);
        bool const ends_text = escape.size == 1 && escape.bytes[0] == '\0';
        if (escape.length == 0 || ends_text || !take(std::string_view(escape.bytes, escape.size)))
            return;
        rest.remove_prefix(escape.length);
    }
}

} // namespace rhz
