// What identifies an attribute, and the attributes that every property table shares with the viewer.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace pdb {

/// Other codes are stored and exported as they are.
enum class AttributeDataType : std::int32_t {
    Boolean = 1,
    Integer = 2,
    Double = 3,
    DbKey = 11, ///< The value is the id of another entity.
    String = 20,
    DateTime = 22,
};

/// A bit set. Other bits are stored and exported as they are.
enum class AttributeFlags : std::int32_t {
    None = 0,
    Hidden = 1,
    DocumentMarker = 2,
    DbKey = 4, ///< Has the effect of the data type DbKey.
};

constexpr AttributeFlags operator|(AttributeFlags a, AttributeFlags b)
{
    return static_cast<AttributeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(AttributeFlags flags, AttributeFlags flag)
{
    return (flags | flag) == flags;
}

/// An attribute as a caller describes it; the texts are borrowed for the call, and only `name` is required.
/// All nine fields make up its identity. A null text is the same as an empty one there, but the form that
/// came first is the one stored and exported.
struct AttributeDef {
    char const* name = nullptr;
    char const* category = nullptr;
    AttributeDataType data_type = AttributeDataType::String;
    char const* data_type_context = nullptr;
    char const* description = nullptr;
    char const* display_name = nullptr;
    AttributeFlags flags = AttributeFlags::None;
    std::int32_t display_precision = 0;
    char const* brask_parameter = nullptr;
};

/// A definition that keeps its texts. Ordered field by field.
struct OwnedAttributeDef {
    explicit OwnedAttributeDef(AttributeDef const& def);

    /// Borrows this object's texts.
    AttributeDef View() const;

    std::strong_ordering operator<=>(OwnedAttributeDef const&) const = default;

    std::string name;
    std::string category;
    AttributeDataType data_type;
    std::string data_type_context;
    std::string description;
    std::string display_name;
    AttributeFlags flags;
    std::int32_t display_precision;
    std::string brask_parameter;
};

constexpr AttributeDef HiddenAttributeDef(char const* name, char const* category, AttributeDataType type,
                                          AttributeFlags furtherFlags = AttributeFlags::None)
{
    return {.name = name,
            .category = category,
            .data_type = type,
            .flags = AttributeFlags::Hidden | furtherFlags};
}

inline constexpr AttributeDef NameAttributeDef{"name", "__name__", AttributeDataType::String};
inline constexpr AttributeDef ChildAttributeDef =
    HiddenAttributeDef("child", "__child__", AttributeDataType::DbKey);
inline constexpr AttributeDef ParentAttributeDef =
    HiddenAttributeDef("parent", "__parent__", AttributeDataType::DbKey);
inline constexpr AttributeDef InstanceOfAttributeDef =
    HiddenAttributeDef("instanceof_objid", "__instanceof__", AttributeDataType::DbKey);
inline constexpr AttributeDef HasTableAttributeDef =
    HiddenAttributeDef("hastable", "__hastable__", AttributeDataType::DbKey);
inline constexpr AttributeDef ViewableInAttributeDef =
    HiddenAttributeDef("viewable_in", "__viewable_in__", AttributeDataType::String);
inline constexpr AttributeDef ExternalRefAttributeDef =
    HiddenAttributeDef("xref", "__externalref__", AttributeDataType::String);
inline constexpr AttributeDef DocumentFlagAttributeDef = HiddenAttributeDef(
    "is_doc_property", "__document__", AttributeDataType::Boolean, AttributeFlags::DocumentMarker);
inline constexpr AttributeDef SchemaNameAttributeDef =
    HiddenAttributeDef("schema_name", "__document__", AttributeDataType::String);
inline constexpr AttributeDef SchemaVersionAttributeDef =
    HiddenAttributeDef("schema_version", "__document__", AttributeDataType::String);
inline constexpr AttributeDef HyperlinkAttributeDef =
    HiddenAttributeDef("hyperlink", "__hyperlink__", AttributeDataType::String);
inline constexpr AttributeDef NodeFlagsAttributeDef =
    HiddenAttributeDef("node_flags", "__node_flags__", AttributeDataType::Integer);

/// A new table numbers them 1 to 12 in this order.
inline constexpr std::array kBuiltInAttributeDefs{
    NameAttributeDef,       ChildAttributeDef,         ParentAttributeDef,      InstanceOfAttributeDef,
    HasTableAttributeDef,   ViewableInAttributeDef,    ExternalRefAttributeDef, DocumentFlagAttributeDef,
    SchemaNameAttributeDef, SchemaVersionAttributeDef, HyperlinkAttributeDef,   NodeFlagsAttributeDef,
};

} // namespace pdb
