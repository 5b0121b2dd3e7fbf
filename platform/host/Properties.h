// The kinds of property. They name their members by id, and those ids may dangle or form cycles.
#pragma once

#include "host/Answers.h"
#include "host/Values.h"

namespace QMX {

/// What most properties leave empty.
struct PropertyDetails {
    UTF16String label;
    UTF8String typeId;
    UTF8String sourceType;
    UTF8String parameterName;
    UTF16String description;
    std::optional<bool> visible;

    friend bool operator==(PropertyDetails const&, PropertyDetails const&) = default;
};

class IProperty : public IValue {
public:
    static constexpr KindRange<ValueKind> kKinds{ValueKind::PropertySingle,
                                                 ValueKind::PropertyRelationWithAttributes};

    IProperty(UTF8String id, UTF16String name) : id_(std::move(id)), name_(std::move(name)) {}

    UTF8String const& Id() const { return id_; }
    UTF16String const& Name() const { return name_; }
    /// What to show in place of the name, when it is not empty.
    UTF16String const& Label() const { return Details().label; }
    /// The id by which the parameter utility knows the property's name and group.
    UTF8String const& TypeId() const { return Details().typeId; }
    /// The class in the source format, such as "IfcColourRgb".
    UTF8String const& SourceType() const { return Details().sourceType; }
    /// The key by which the parameter utility knows the property's display name.
    UTF8String const& ParameterName() const { return Details().parameterName; }
    UTF16String const& Description() const { return Details().description; }
    IsValueSpecifiedEnum IsVisible(bool& visible) const { return Answer(Details().visible, visible); }

    /// The name.
    UTF8String ToString() const override;

    PropertyDetails const& Details() const { return details_ ? *details_ : kNoDetails; }
    void SetDetails(PropertyDetails details);

private:
    static PropertyDetails const kNoDetails;

    UTF8String id_;
    UTF16String name_;
    std::shared_ptr<PropertyDetails const> details_;
};

class PropertySingle final : public ValueOfKind<PropertySingle, IProperty, ValueKind::PropertySingle> {
public:
    PropertySingle(UTF8String id, UTF16String name, ValuePtr value)
        : ValueOfKind(std::move(id), std::move(name)), value_(std::move(value))
    {}

    /// May be null.
    IValue const* Value() const { return value_.get(); }

private:
    ValuePtr value_;
};

class PropertyTable final : public ValueOfKind<PropertyTable, IProperty, ValueKind::PropertyTable> {
public:
    using Row = std::vector<ValuePtr>;

    PropertyTable(UTF8String id, UTF16String name, std::vector<UTF16String> columnNames,
                  std::vector<Row> rows)
        : ValueOfKind(std::move(id), std::move(name)), columnNames_(std::move(columnNames)),
          rows_(std::move(rows))
    {}

    UTF16String const& TableName() const { return Name(); }
    std::size_t RowCount() const { return rows_.size(); }
    std::size_t ColumnCount() const { return columnNames_.size(); }
    /// Empty past the last column.
    UTF16String const& NameAt(std::size_t column) const;
    /// Null for a cell that is empty or not there.
    IValue const* ValueAt(std::size_t row, std::size_t column) const;

private:
    std::vector<UTF16String> columnNames_;
    std::vector<Row> rows_;
};

class PropertySet
    : public ValueOfKind<PropertySet, IProperty, ValueKind::PropertySet, ValueKind::PropertyComplex> {
public:
    PropertySet(UTF8String id, UTF16String name, std::optional<ValueIdSet> members)
        : ValueOfKind(std::move(id), std::move(name)), members_(std::move(members))
    {}

    /// The ids of its member properties. May be null.
    ValueIdSet const* PropertyValueIdSet() const { return members_ ? &*members_ : nullptr; }

private:
    std::optional<ValueIdSet> members_;
};

class PropertyComplex final : public ValueOfKind<PropertyComplex, PropertySet, ValueKind::PropertyComplex> {
public:
    PropertyComplex(UTF8String id, UTF16String name, std::optional<ValueIdSet> members, UTF16String usageName)
        : ValueOfKind(std::move(id), std::move(name), std::move(members)), usageName_(std::move(usageName))
    {}

    UTF16String const& UsageName() const { return usageName_; }

private:
    UTF16String usageName_;
};

/// Ties one object to several others. Its name says how, as "IfcRelAggregates" does.
class PropertyRelation : public ValueOfKind<PropertyRelation, IProperty, ValueKind::PropertyRelation,
                                            ValueKind::PropertyRelationWithAttributes> {
public:
    PropertyRelation(UTF8String id, UTF16String name, std::optional<ValueId> relating,
                     std::optional<ValueIdSet> related)
        : ValueOfKind(std::move(id), std::move(name)), relating_(std::move(relating)),
          related_(std::move(related))
    {}

    /// Either may be null.
    ValueId const* RelatingObjectValueId() const { return relating_ ? &*relating_ : nullptr; }
    ValueIdSet const* RelatedObjectValueIdSet() const { return related_ ? &*related_ : nullptr; }

private:
    std::optional<ValueId> relating_;
    std::optional<ValueIdSet> related_;
};

class PropertyRelationWithAttributes final
    : public ValueOfKind<PropertyRelationWithAttributes, PropertyRelation,
                         ValueKind::PropertyRelationWithAttributes> {
public:
    PropertyRelationWithAttributes(UTF8String id, UTF16String name, std::optional<ValueId> relating,
                                   std::optional<ValueIdSet> related, std::optional<ValueIdSet> attributes)
        : ValueOfKind(std::move(id), std::move(name), std::move(relating), std::move(related)),
          attributes_(std::move(attributes))
    {}

    /// The ids of properties of the relation itself. May be null.
    ValueIdSet const* AttributeValueIdSet() const { return attributes_ ? &*attributes_ : nullptr; }

private:
    std::optional<ValueIdSet> attributes_;
};

} // namespace QMX
