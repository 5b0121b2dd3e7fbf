// How the readers' fields map to JSON. Private to this folder.
#pragma once

#include "host/IdSet.h"
#include "host/Transforms.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <variant>

// The field's own name becomes the key: `width` is stored as json["width"]. `json` and `fields`
// are the parameters of the functions in QMX_JSON_FIELDS.
#define QMX_JSON_WRITE(member) json[#member] = fields.member;
#define QMX_JSON_READ(member) QMX::detail::ReadMember(json, #member, fields.member);

/// Maps a struct to an object with these members. A member that is missing keeps its default.
#define QMX_JSON_FIELDS(Type, ...)                                                                           \
    inline void to_json(nlohmann::json& json, Type const& fields)                                            \
    {                                                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QMX_JSON_WRITE, __VA_ARGS__))                               \
    }                                                                                                        \
    inline void from_json(nlohmann::json const& json, Type& fields)                                          \
    {                                                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QMX_JSON_READ, __VA_ARGS__))                                \
    }

/// The same for a reader, along with its `ParseFromString` and `ToString`.
#define QMX_JSON_READER(Type, ...)                                                                           \
    QMX_JSON_FIELDS(Type, __VA_ARGS__)                                                                       \
    bool Type::ParseFromString(std::string_view text)                                                        \
    {                                                                                                        \
        return QMX::detail::ParseJson(text, *this);                                                          \
    }                                                                                                        \
    UTF8String Type::ToString() const                                                                        \
    {                                                                                                        \
        return QMX::detail::DumpJson(*this);                                                                 \
    }

namespace QMX {

// The JSON library finds these by argument-dependent lookup, so they must stay in the namespace of
// their types.
void to_json(nlohmann::json& json, UTF8String const& text);
void from_json(nlohmann::json const& json, UTF8String& text);

/// Four rows of four numbers.
void to_json(nlohmann::json& json, Matrix3d const& matrix);
void from_json(nlohmann::json const& json, Matrix3d& matrix);

namespace detail {

// Enums count because the library reads them as their underlying number. `bool` does not, as the
// library takes it from true and false only.
template <class T>
inline constexpr bool kIsWholeNumber = std::is_enum_v<T> ||
                                       (std::is_integral_v<T> && !std::is_same_v<T, bool>);

// Looks through the optional, so that a fraction is refused for an optional whole number too.
template <class T>
inline constexpr bool kIsWholeNumber<std::optional<T>> = kIsWholeNumber<T>;

// Reads one member and leaves it alone if the object lacks it. For whole numbers the JSON type
// decides, not the value: 3 is accepted, but 3.0 is refused.
template <class T>
void ReadMember(nlohmann::json const& object, char const* name, T& member)
{
    // Throws when the value is not an object, so an array or a number is an error and does not
    // pass for an object without members.
    auto const& members = object.get_ref<nlohmann::json::object_t const&>();
    auto const found = members.find(name);
    if (found == members.end())
        return;
    // The JSON library would cast it, which is undefined for a large number.
    if (kIsWholeNumber<T> && found->second.is_number_float())
        throw std::invalid_argument(name);
    // A null is not a missing member: it empties an optional, but throws for a number or a text.
    member = found->second.template get<T>();
}

template <class Reader>
bool ParseJson(std::string_view text, Reader& reader)
{
    try {
        // The new reader is complete before it is assigned, so an exception on the way leaves the
        // old content as it was.
        reader = nlohmann::json::parse(text).get<Reader>();
        return true;
    } catch (nlohmann::json::exception const&) {
        // Covers malformed JSON, members of the wrong type and elements that `at` does not find.
        return false;
    } catch (std::invalid_argument const&) {
        // ReadMember's refusal of a fraction is not one of the library's exceptions, so it needs a
        // handler of its own.
        return false;
    }
}

/// Ill-formed text is written with U+FFFD.
UTF8String DumpJson(nlohmann::json const& json);

} // namespace detail

// The macro makes these functions inline, which lets several source files include them.
QMX_JSON_FIELDS(Position, x, y, z)
QMX_JSON_FIELDS(Vector, x, y, z)

} // namespace QMX

template <>
struct nlohmann::adl_serializer<QMX::IdSet> {
    // The parentheses matter: with braces the vector would be deduced to hold the two iterators,
    // not the ids.
    static void to_json(json& out, QMX::IdSet const& ids) { out = std::vector(ids.begin(), ids.end()); }
    static void from_json(json const& in, QMX::IdSet& ids)
    {
        ids = QMX::IdSet(in.get<std::vector<QMX::UTF8String>>());
    }
};

// An empty optional is written as null, and null is read back as empty. Any other value has to
// convert to T or the read fails.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, std::optional<T> const& value) { out = value ? json(*value) : json(); }
    static void from_json(json const& in, std::optional<T>& value)
    {
        value = in.is_null() ? std::nullopt : std::optional<T>(in.get<T>());
    }
};

/// An object with a "kind": 0 for the first shape, 1 for the second, anything else for neither.
template <class First, class Second>
struct nlohmann::adl_serializer<std::variant<std::monostate, First, Second>> {
    using Shape = std::variant<std::monostate, First, Second>;

    // First and Second must be different types, since `get_if` selects by type, and each must be
    // written as an object so that "kind" can be added.
    static void to_json(json& out, Shape const& shape)
    {
        if (auto const* const first = std::get_if<First>(&shape))
            out = *first;
        if (auto const* const second = std::get_if<Second>(&shape))
            out = *second;
        // Comes last because assigning a shape replaces all of `out`. The empty state has index 0
        // and gives -1, First has 1 and gives 0, and Second has 2 and gives 1. For the empty state
        // `out` is still null here, and becomes an object with this one member.
        out["kind"] = static_cast<int>(shape.index()) - 1;
    }

    static void from_json(json const& in, Shape& shape)
    {
        // A missing "kind" throws, unlike an unknown one, which gives the empty state.
        json const& kind = in.at("kind");
        // Only the chosen branch is evaluated, so the other members are not looked at for an
        // unknown kind.
        shape = kind == 0 ? Shape(in.get<First>()) : kind == 1 ? Shape(in.get<Second>()) : Shape();
    }
};
