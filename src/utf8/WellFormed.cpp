/*
 * Scans the text once and copies the runs between ill-formed sequences whole.
 */
#include "utf8/WellFormed.h"

namespace utf8 {

std::string WellFormed(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // What lies before this index is in the result already, as itself or as U+FFFD: for an "a", a
    // 0xFF byte and a "b" it moves from 0 to 2.
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        Sequence const next = SequenceAt(text.substr(at));
        if (!next.wellFormed) {
            result.append(text.substr(copied, at - copied)).append(kReplacement);
            copied = at + next.length;
        }
        at += next.length;
    }
    return result.append(text.substr(copied));
}

} // namespace utf8
