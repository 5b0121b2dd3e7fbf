// A source's own attributes, and objects that exist only as such data. Each `…At` is null past the end.
#pragma once

#include "extension_data/Reading.h"

namespace QMX::KPXConsumerExtensionData {

/// The data type codes of the viewer's property database. Any other code stands for a text.
enum class AttributeTypeEnum : std::int32_t { Boolean = 1, Integer = 2, Double = 3, DbKey = 11, String = 20 };

// One definition serves many values: they repeat its key, not its name or type. Nothing here
// checks that keys are unique.
struct AttributeDef {
    /// What values and references call it by.
    std::int32_t key = 0;
    UTF8String name;
    UTF8String category;
    // A code outside the enumerators is kept as its number when read, for example 7, so code that
    // switches on it needs a default case.
    AttributeTypeEnum dataType = AttributeTypeEnum::String;
    UTF8String dataTypeContext;
    UnitTypeEnum unit = UnitTypeEnum::Unknown;
    UTF8String description;
    UTF8String displayName;
    std::int32_t flags = 0;
};

/// The kind says which one of the other fields counts.
struct AttributeValue {
    // The `key` of an AttributeDef. Reading does not check that such a definition exists.
    std::int32_t key = 0;
    // For example, {"key": 7, "kind": 3, "real": 2.5} is the Double 2.5 for definition 7, and the
    // other fields keep their defaults. Without a kind the value counts as a text.
    AttributeTypeEnum kind = AttributeTypeEnum::String;
    bool boolean = false;
    std::int32_t integer = 0;
    double real = 0;
    std::int64_t dbKey = 0;
    UTF8String text;
};

/// A global object exists once; a scoped one exists in each occurrence of its owner.
enum class ObjectScopeTypeEnum : std::uint32_t { Global = 0, Scoped = 1 };
// Has the same numbers as ObjectScopeTypeEnum but is a type of its own, so one does not convert to
// the other without a cast.
enum class ReferenceKindEnum : std::int32_t { Global = 0, Scoped = 1 };

struct ExtendedAssociativeReference {
    std::int32_t attributeKey = 0;
    ReferenceKindEnum kind = ReferenceKindEnum::Global;
    UTF8String targetId;
};

// Owns its references and values, so a copy does not depend on the object that it was made from.
struct ExtendedAssociativeObject {
    UTF8String id;
    UTF8String name;
    ObjectScopeTypeEnum scopeType = ObjectScopeTypeEnum::Global;
    bool isTable = false;
    std::vector<ExtendedAssociativeReference> references;
    std::vector<AttributeValue> values;

    UTF8String const& Id() const { return id; }
    UTF8String const& Name() const { return name; }
    ObjectScopeTypeEnum ScopeType() const { return scopeType; }
    bool IsExtendedAssociativeTable() const { return isTable; }
    std::size_t ReferenceCount() const { return references.size(); }
    // The pointer leads into the vector, and is no longer valid once `references` grows or the
    // object is assigned or destroyed. With two references, 0 and 1 give an entry and 2 gives
    // null.
    ExtendedAssociativeReference const* ReferenceAt(std::size_t index) const
    {
        return detail::ItemAt(references, index);
    }
    std::size_t AttributeValueCount() const { return values.size(); }
    AttributeValue const* AttributeValueAt(std::size_t index) const { return detail::ItemAt(values, index); }
};

struct AttributeDefExtensionData {
    // Belongs to the type and is not in its JSON field list, so ToString does not write it.
    static constexpr std::string_view kTypeId = "839C3C39-5A4E-467E-8913-C96358AC8D94";

    // May be empty after a successful read: the text {} has no such member and still parses.
    std::vector<AttributeDef> definitions;

    std::size_t AttributeDefCount() const { return definitions.size(); }
    AttributeDef const* AttributeDefAt(std::size_t index) const { return detail::ItemAt(definitions, index); }

    // Success replaces the whole reader, so nothing of an earlier read is merged in. False leaves
    // what was there before.
    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

// Values without an owner's id; they refer to their definitions by key alone.
struct AttributeValueExtensionData {
    static constexpr std::string_view kTypeId = "2CDE89F2-9622-43E5-B5C3-F18413868B4B";

    std::vector<AttributeValue> values;

    std::size_t AttributeValueCount() const { return values.size(); }
    AttributeValue const* AttributeValueAt(std::size_t index) const { return detail::ItemAt(values, index); }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct ExtendedAssociativeObjectsExtensionData {
    static constexpr std::string_view kTypeId = "8AE82016-E206-4E34-9FDD-58AA977E4235";

    std::vector<ExtendedAssociativeObject> objects;

    std::size_t ObjectsCount() const { return objects.size(); }
    ExtendedAssociativeObject const* ObjectAt(std::size_t index) const
    {
        return detail::ItemAt(objects, index);
    }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

// The same entries that an ExtendedAssociativeObject holds, but as data of their own, without an
// id, name or scope around them.
struct ExtendedAssociativeReferencesExtensionData {
    static constexpr std::string_view kTypeId = "31079332-94C0-4C3A-BF41-B05AD87FF868";

    std::vector<ExtendedAssociativeReference> references;

    std::size_t ReferenceCount() const { return references.size(); }
    ExtendedAssociativeReference const* ReferenceAt(std::size_t index) const
    {
        return detail::ItemAt(references, index);
    }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace QMX::KPXConsumerExtensionData
