/*
 * Spells an id as a letter for its kind and a number, in the one spelling drawn for the whole
 * design. New issues the next number, Earlier draws among those issued, and Ahead draws from a
 * fixed range. In a hostile moment all three turn to Stray.
 */
#include "hostile/Ids.h"

#include "hostile/Values.h"

namespace fuzz {

using QMX::IdSet;
using QMX::UTF8String;

UTF8String Ids::New(Kind kind)
{
    // A stray id leaves the count alone, so the numbers issued for a kind have no gaps.
    return in_.Hostile() ? Stray(kind) : Spell(kind, CountOf(kind)++);
}

UTF8String Ids::Earlier(Kind kind)
{
    std::size_t const count = CountOf(kind);
    // A count of zero must be caught here, as Below divides by it.
    if (count == 0 || in_.Hostile())
        return count == 0 ? "absent" : Stray(kind);
    // The larger of two draws favours late objects: of two, the second is picked three times in
    // four.
    return Spell(kind, std::max(in_.Below(count), in_.Below(count)));
}

UTF8String Ids::Ahead(Kind kind)
{
    return in_.Hostile() ? Stray(kind) : Spell(kind, in_.Below(kind == Kind::Instance ? 10 : 3));
}

IdSet Ids::SomeEarlier(std::size_t most, std::initializer_list<Kind> kinds)
{
    return IdSet(in_.UpTo(most, [&] { return Earlier(in_.OneOf(kinds)); }));
}

IdSet Ids::SomeAhead(std::size_t most, std::initializer_list<Kind> kinds)
{
    return IdSet(in_.UpTo(most, [&] { return Ahead(in_.OneOf(kinds)); }));
}

UTF8String Ids::Spell(Kind kind, std::size_t number) const
{
    std::string const plain = static_cast<char>('a' + static_cast<int>(kind)) + std::to_string(number);
    switch (spelling_) {
    case Json: return R"({"entity":")" + plain + R"(","segment":1,"asset":[],"extra":null,"more":0})";
    case IllFormed: return "\xFF:\"" + plain;
    default: return plain;
    }
}

UTF8String Ids::Stray(Kind kind)
{
    if (in_.OneIn(4))
        return in_.OneIn(2) ? in_.Any<UTF8String>() : in_.OneOf({"", "IGroupsPointCloudResource"});
    if (in_.OneIn(2))
        kind = static_cast<Kind>(in_.Below(kKinds));
    // Reaches two past the last number issued: with three made, 0 to 2 repeat an id and 3 and 4
    // dangle. The addition also keeps the limit above zero.
    return Spell(kind, in_.Below(CountOf(kind) + 2));
}

} // namespace fuzz
