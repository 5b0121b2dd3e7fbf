// Short ways to put properties into a database.
#pragma once

#include "host/IdSet.h"
#include "host/PropertyDatabase.h"

#include <concepts>

namespace source {

/// Whatever can be a property's value: `3`, `2.5`, `true`, `"text"`, `nullptr` or any of the host's values.
class AnyValue {
public:
    AnyValue(std::nullptr_t) {}
    AnyValue(bool value) : AnyValue(QMX::ValueBoolean(value)) {}
    AnyValue(int value) : AnyValue(QMX::ValueInt(value)) {}
    AnyValue(double value) : AnyValue(QMX::ValueDouble(value)) {}
    AnyValue(char const* text) : AnyValue(QMX::ValueAString(text)) {}
    AnyValue(std::string text) : AnyValue(QMX::ValueAString(std::move(text))) {}
    AnyValue(QMX::ValuePtr value) : value_(std::move(value)) {}

    template <std::derived_from<QMX::IValue> Value>
    AnyValue(Value value) : value_(std::make_shared<Value>(std::move(value)))
    {}

    operator QMX::ValuePtr const&() const { return value_; }

private:
    QMX::ValuePtr value_;
};

QMX::ValueIdSet MakeValueIds(QMX::IdSet const& ids, QMX::IdTypeEnum type = QMX::IdTypeEnum::Property);

/// Each operation adds a property and answers its id. The ids that it makes up are "p1", "p2" and so on.
class PropertyBuilder {
public:
    /// For example `{.label = u"Height", .visible = false}`.
    using Details = QMX::PropertyDetails;

    struct Entry {
        std::string_view name;
        AnyValue value;
    };

    explicit PropertyBuilder(QMX::PropertyDatabase& database) : database_(database) {}

    QMX::UTF8String Single(std::string_view name, AnyValue const& value, Details const& details = {});
    QMX::UTF8String Set(std::string_view name, QMX::IdSet const& memberIds, Details const& details = {});
    /// A set along with its single properties: `SetOf("Size", {{"Width", 2.5}, {"Fixed", true}})`.
    QMX::UTF8String SetOf(std::string_view name, std::vector<Entry> const& entries,
                          Details const& details = {});
    QMX::UTF8String Table(std::string_view name, std::vector<std::string_view> const& columns,
                          std::vector<std::vector<AnyValue>> const& rows, Details const& details = {});

    /// Between objects. With attribute ids it is a relation with attributes.
    QMX::UTF8String Relation(std::string_view name, QMX::UTF8String const& relatingId,
                             QMX::IdSet const& relatedIds, QMX::IdSet const& attributeIds = {},
                             Details const& details = {});

    /// Any property, under its own id. Of two with one id the first stays.
    template <std::derived_from<QMX::IProperty> Property>
    QMX::UTF8String Add(Property property, Details const& details = {})
    {
        return Store(std::make_unique<Property>(std::move(property)), details);
    }

private:
    QMX::UTF8String NewId();
    QMX::UTF8String Store(std::unique_ptr<QMX::IProperty> property, Details const& details);

    QMX::PropertyDatabase& database_;
    std::size_t lastNumber_ = 0;
};

} // namespace source
