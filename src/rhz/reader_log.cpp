/*
 * Turns a message kind and its arguments into one bounded line on standard error. A print call
 * looks up the kind's form and drops the message if its arguments are not those that the form
 * names, or if nothing of that form can appear any more; only then is it quoted and formatted.
 * Whatever is left goes through `emit`, where `admits` decides by the counters that all messages
 * of one log share.
 */
#include "rhz/reader_log.h"

#include "rhz/limits.h"
#include "utf8/WellFormed.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace rhz {
namespace {

// Every kind stands at its own index, so that `form_of` needs no search.
constexpr bool kinds_in_order()
{
    for (std::size_t i = 0; i < kReaderMessages.size(); ++i)
        if (static_cast<std::size_t>(kReaderMessages[i].kind) != i)
            return false;
    return true;
}
static_assert(kinds_in_order());

/// The words of the longest format, a number, and the quoted path.
constexpr std::size_t kLongestLine = 256 + kMaxQuotedPathBytes + kQuoteSuffixRoom;

/// How a sequence of the input is shown: as it stands, or escaped.
std::size_t show(std::string_view sequence, bool well_formed, char* out)
{
    auto const byte = static_cast<unsigned char>(sequence.front());
    // Each byte takes four characters, so E2 82 gives \xE2\x82 and a length of 8. The next escape
    // overwrites the zero that snprintf adds, and the last zero lies beyond the answered length.
    if (!well_formed) {
        std::size_t length = 0;
        for (char const c : sequence)
            length += static_cast<std::size_t>(
                std::snprintf(out + length, 5, "\\x%02X", static_cast<unsigned char>(c)));
        return length;
    }
    if (sequence.size() == 1) {
        switch (byte) {
        case '\\': return static_cast<std::size_t>(std::snprintf(out, 3, "\\\\"));
        case '\n': return static_cast<std::size_t>(std::snprintf(out, 3, "\\n"));
        case '\t': return static_cast<std::size_t>(std::snprintf(out, 3, "\\t"));
        case '\r': return static_cast<std::size_t>(std::snprintf(out, 3, "\\r"));
        default: break;
        }
        if (byte < 0x20 || byte == 0x7F)
            return static_cast<std::size_t>(std::snprintf(out, 5, "\\x%02X", byte));
        *out = sequence.front();
        return 1;
    }
    // U+0080 to U+009F, which some terminals take as controls, are C2 80 to C2 9F.
    auto const second = static_cast<unsigned char>(sequence[1]);
    if (byte == 0xC2 && second <= 0x9F)
        return static_cast<std::size_t>(std::snprintf(out, 7, "\\u%04X", second));
    std::memcpy(out, sequence.data(), sequence.size());
    return sequence.size();
}

/// A quoted text with room for the longest.
struct quoted_text {
    char text[kMaxQuotedPathBytes + kQuoteSuffixRoom];
};

// Answers by value, so the temporary in a print call keeps its characters until `emit_formatted`
// has returned.
quoted_text quoted(std::string_view text, std::size_t most)
{
    quoted_text shown;
    quote(text, most, shown.text);
    return shown;
}

} // namespace

std::size_t quote(std::string_view text, std::size_t most, char* buffer)
{
    std::size_t length = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        utf8::Sequence const sequence = utf8::SequenceAt(text.substr(at));
        char shown[4 * 4];
        std::size_t const shown_length = show(text.substr(at, sequence.length), sequence.wellFormed, shown);
        // A sequence goes in whole or not at all, so no escape is cut in half. With `most` 3, the
        // text "ab", a line end and "cd" gives ab...(3 more bytes), since the escaped line end
        // would bring the length to 4.
        if (length + shown_length > most)
            break;
        std::memcpy(buffer + length, shown, shown_length);
        length += shown_length;
        at += sequence.length;
    }
    if (at < text.size())
        length += static_cast<std::size_t>(
            std::snprintf(buffer + length, kQuoteSuffixRoom, "...(%zu more bytes)", text.size() - at));
    buffer[length] = '\0';
    return length;
}

// `left_out` has to be a kind that takes no argument and does not repeat, or `print(left_out_)`
// prints nothing.
reader_log::reader_log(std::size_t most_repeating, std::size_t most_bytes, reader_message left_out)
    : repeating_left_(most_repeating), most_bytes_(most_bytes), left_out_(left_out)
{}

void reader_log::print(reader_message kind)
{
    message_form const& form = form_of(kind);
    if (form.arguments == message_arguments::none && !left_out(form))
        emit(form, form.format, std::strlen(form.format));
}

void reader_log::print(reader_message kind, long long number)
{
    message_form const& form = form_of(kind);
    if (form.arguments == message_arguments::number && !left_out(form))
        emit_formatted(form, number);
}

void reader_log::print(reader_message kind, std::string_view text)
{
    message_form const& form = form_of(kind);
    if (form.arguments == message_arguments::text && !left_out(form))
        emit_formatted(form, quoted(text, kMaxQuotedBytes).text);
}

void reader_log::print_path(reader_message kind, std::string_view path)
{
    message_form const& form = form_of(kind);
    if (form.arguments == message_arguments::path && !left_out(form))
        emit_formatted(form, quoted(path, kMaxQuotedPathBytes).text);
}

void reader_log::print_path(reader_message kind, long long number, std::string_view path)
{
    message_form const& form = form_of(kind);
    if (form.arguments == message_arguments::number_and_path && !left_out(form))
        emit_formatted(form, number, quoted(path, kMaxQuotedPathBytes).text);
}

/// The arguments are those that the form's `arguments` name, in their order.
template <class... Arguments>
void reader_log::emit_formatted(message_form const& form, Arguments... arguments)
{
    char line[kLongestLine];
    int const length = std::snprintf(line, sizeof line, form.format, arguments...);
    // snprintf answers the length that the uncut text would have, or a negative number on an
    // error. The clamp makes it the count of characters that `line` really holds.
    emit(form, line, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof line) - 1)));
}

void reader_log::emit(message_form const& form, char const* line, std::size_t length)
{
    if (!admits(form, length))
        return;
    std::fwrite(line, 1, length, stderr);
    printed_ += length;
}

bool reader_log::left_out(message_form const& form) const
{
    // A used-up count is not enough: the first message beyond it must still reach `admits`, which
    // prints the closing line.
    if (form.repeats)
        return repeating_left_ == 0 && told_left_out_;
    return printed_once_[static_cast<std::size_t>(form.kind)];
}

bool reader_log::admits(message_form const& form, std::size_t length)
{
    if (!form.repeats) {
        bool& printed = printed_once_[static_cast<std::size_t>(form.kind)];
        bool const fits = !printed && printed_ + length <= most_bytes_;
        // Set even when the message does not fit, so it gets one attempt per log.
        printed = true;
        return fits;
    }

    // The min keeps the subtraction from wrapping: a log with fewer bytes than the reserve gets a
    // room of 0.
    std::size_t const room = most_bytes_ - std::min(kRoomForEndingMessages, most_bytes_);
    if (repeating_left_ > 0 && printed_ + length <= room) {
        --repeating_left_;
        return true;
    }
    // The bytes may have run out before the count. Zeroing it keeps a later, shorter message from
    // appearing after the closing line.
    repeating_left_ = 0;
    // With a count of 2 and bytes to spare, the third message is replaced by this line, and
    // `left_out` stops the fourth before it is formatted.
    if (!std::exchange(told_left_out_, true))
        print(left_out_);
    return false;
}

} // namespace rhz
