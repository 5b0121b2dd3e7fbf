// How the readers' fields map to JSON. Private to this folder.
#pragma once

#include "host/IdSet.h"
#include "host/Transforms.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

/// Maps a struct to an object with these members. A member that is missing keeps its default.
#define QMX_JSON_FIELDS(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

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

QMX_JSON_FIELDS(Position, x, y, z)
QMX_JSON_FIELDS(Vector, x, y, z)

void to_json(nlohmann::json& json, UTF8String const& text);
void from_json(nlohmann::json const& json, UTF8String& text);

/// Four rows of four numbers.
void to_json(nlohmann::json& json, Matrix3d const& matrix);
void from_json(nlohmann::json const& json, Matrix3d& matrix);

namespace detail {

template <class Reader>
bool ParseJson(std::string_view text, Reader& reader)
{
    try {
        reader = nlohmann::json::parse(text).get<Reader>();
        return true;
    } catch (nlohmann::json::exception const&) {
        return false;
    }
}

/// Ill-formed text is written with U+FFFD.
UTF8String DumpJson(nlohmann::json const& json);

} // namespace detail
} // namespace QMX

template <>
struct nlohmann::adl_serializer<QMX::IdSet> {
    static void to_json(json& out, QMX::IdSet const& ids) { out = std::vector(ids.begin(), ids.end()); }
    static void from_json(json const& in, QMX::IdSet& ids)
    {
        ids = QMX::IdSet(in.get<std::vector<QMX::UTF8String>>());
    }
};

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

    static void to_json(json& out, Shape const& shape)
    {
        if (auto const* const first = std::get_if<First>(&shape))
            out = *first;
        if (auto const* const second = std::get_if<Second>(&shape))
            out = *second;
        out["kind"] = static_cast<int>(shape.index()) - 1;
    }

    static void from_json(json const& in, Shape& shape)
    {
        json const& kind = in.at("kind");
        shape = kind == 0 ? Shape(in.get<First>()) : kind == 1 ? Shape(in.get<Second>()) : Shape();
    }
};
