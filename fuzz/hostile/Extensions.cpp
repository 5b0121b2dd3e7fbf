/*
 * Adds markers and other small extension data to an object by chance, and damages JSON text in
 * hostile moments. The Attach template sends each text through PerhapsSpoilt, while markers go to
 * the object directly. Attributes follow only if the draft has them, which is settled once for the
 * whole design.
 */
#include "hostile/Extensions.h"

#include "extension_data/Origin.h"

namespace fuzz {
namespace {

constexpr std::string_view kMarkers[] = {
    "9E5358D0-F419-4224-8385-D5F9A9C56134", // Free orbit.
    "59CBC725-5491-48EF-ADDF-F2011189D6D1", // Shared entity.
    "59CBC725-5491-48EF-ADDF-F2011189D6D2", // Box node.
};

void ExchangeNumber(Choices& in, std::string& text)
{
    // The text must not be empty, as Below divides by its size. The search starts at a random
    // place, and if no key ends after it, the text stays as it is.
    std::size_t const colon = text.find("\":", in.Below(text.size()));
    if (colon == std::string::npos)
        return;
    // In {"a":12} the key's closing quote is at 3, so the number begins at 5 and two characters
    // are exchanged. Before a string value the span is empty: the new text is inserted and the
    // JSON no longer parses.
    std::size_t const begin = colon + 2;
    text.replace(begin, text.find_first_not_of("-+.e0123456789", begin) - begin,
                 in.OneOf({"-1", "4294967296", "18446744073709551615", "1e308", "1e999", "null", "[]"}));
}

void Spoil(Choices& in, std::string& text)
{
    constexpr std::size_t kDeepNesting = 3000;
    switch (in.Below(5)) {
    case 0: text.resize(in.Below(text.size())); break;
    case 1: text = in.OneOf({"", "null", "[]", "{}", "7", "\xFF"}); break;
    case 2: text = std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']'); break;
    default: ExchangeNumber(in, text);
    }
}

} // namespace

std::string PerhapsSpoilt(Choices& in, std::string text)
{
    if (in.Hostile())
        Spoil(in, text);
    return text;
}

void AttachCommonData(Draft& draft, source::Extensions& object)
{
    Choices& in = draft.in;
    if (in.OneIn(4))
        object.Attach(in.OneFrom(kMarkers), "{}");
    if (in.OneIn(8))
        Attach(in, object, QMX::WPNExtensionData::WPNExternalIdExtensionData{in.Any<QMX::UTF8String>()});
    if (in.Hostile() && in.OneIn(4))
        Attach(in, object, QMX::DgnExtensionData::ComponentOrInstanceInfo{in.Any<bool>()});
    if (draft.hasAttributes)
        AttachAttributes(draft, object);
}

} // namespace fuzz
