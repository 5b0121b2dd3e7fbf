// The ids of a design in the making. Now and then one repeats, dangles, closes a cycle or is of a wrong kind.
#pragma once

#include "host/IdSet.h"
#include "hostile/Choices.h"

#include <array>

namespace fuzz {

enum class Kind {
    Property,
    Texture,
    Style,
    Material,
    Camera,
    View,
    Curve,
    Body, ///< Other than a curve.
    Element,
    Container,
    Component,
    Instance,
    Configuration,
    Group,
    Associative,
    Other,
};

class Ids {
public:
    explicit Ids(Choices& in) : in_(in), spelling_(in.OneOf({Plain, Plain, Plain, Json, IllFormed})) {}

    /// For the next object of that kind.
    QMX::UTF8String New(Kind kind);
    /// Of an object made so far, most likely a late one.
    QMX::UTF8String Earlier(Kind kind);
    /// Of one of the first objects of that kind, which need not be made yet.
    QMX::UTF8String Ahead(Kind kind);

    QMX::IdSet SomeEarlier(std::size_t most, std::initializer_list<Kind> kinds);
    QMX::IdSet SomeAhead(std::size_t most, std::initializer_list<Kind> kinds);

private:
    enum Spelling { Plain, Json, IllFormed };
    static constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::Other) + 1;

    QMX::UTF8String Spell(Kind kind, std::size_t number) const;
    QMX::UTF8String Stray(Kind kind);
    std::size_t& CountOf(Kind kind) { return counts_.at(static_cast<std::size_t>(kind)); }

    Choices& in_;
    Spelling spelling_;
    std::array<std::size_t, kKinds> counts_{};
};

} // namespace fuzz
