// The kinds of value that a property can hold.
#pragma once

#include "host/Time.h"
#include "host/Value.h"
#include "host/Vectors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace QMX {

/// Its text is empty.
class ValueNull final : public ValueOfKind<ValueNull, IValue, ValueKind::Null> {
public:
    UTF8String ToString() const override;
};

/// A value that is one `T`.
template <class Self, ValueKind OwnKind, class T>
class PlainValue : public ValueOfKind<Self, IValue, OwnKind> {
public:
    explicit PlainValue(T value) : value_(std::move(value)) {}

    T const& Value() const { return value_; }

private:
    T value_;
};

class ValueBoolean final : public PlainValue<ValueBoolean, ValueKind::Boolean, bool> {
public:
    using PlainValue::PlainValue;
    /// "true" or "false".
    UTF8String ToString() const override;
};

class ValueLogical final : public PlainValue<ValueLogical, ValueKind::Logical, std::optional<bool>> {
public:
    using PlainValue::PlainValue;
    /// "true", "false" or "unknown".
    UTF8String ToString() const override;
};

class ValueInt final : public PlainValue<ValueInt, ValueKind::Int, std::int32_t> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueUInt final : public PlainValue<ValueUInt, ValueKind::UInt, std::uint32_t> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueLong final : public PlainValue<ValueLong, ValueKind::Long, std::int64_t> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueDouble final : public PlainValue<ValueDouble, ValueKind::Double, double> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueAString final : public PlainValue<ValueAString, ValueKind::AString, UTF8String> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueWString final : public PlainValue<ValueWString, ValueKind::WString, UTF16String> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueJSON final : public PlainValue<ValueJSON, ValueKind::JSON, UTF8String> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValueBinary final : public PlainValue<ValueBinary, ValueKind::Binary, std::vector<std::uint8_t>> {
public:
    using PlainValue::PlainValue;
    /// The bytes in Base64.
    UTF8String ToString() const override;
};

class ValueTime final : public PlainValue<ValueTime, ValueKind::Time, Time> {
public:
    using PlainValue::PlainValue;
    UTF8String ToString() const override;
};

class ValuePoint2D final : public PlainValue<ValuePoint2D, ValueKind::Point2D, std::array<double, 2>> {
public:
    using PlainValue::PlainValue;
    /// "1, 2".
    UTF8String ToString() const override;
};

class ValuePoint3D final : public PlainValue<ValuePoint3D, ValueKind::Point3D, Position> {
public:
    using PlainValue::PlainValue;
    /// "1, 2, 3".
    UTF8String ToString() const override;
};

/// A value that is a list of `T`. Its text is theirs, joined by ", ".
template <class Self, ValueKind OwnKind, class T>
class ListValue : public ValueOfKind<Self, IValue, OwnKind> {
public:
    ListValue() = default;
    explicit ListValue(std::vector<T> items) : items_(std::move(items)) {}

    std::size_t Size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Add(T item) { items_.push_back(std::move(item)); }

private:
    std::vector<T> items_;
};

/// The chosen entries of an enumeration.
class ValueEnum final : public ListValue<ValueEnum, ValueKind::Enum, UTF8String> {
public:
    using ListValue::ListValue;
    UTF8String ToString() const override;
};

enum class IdTypeEnum { Unknown = 0, Object = 1, Property = 2 };

/// A reference to an object or a property. Its text is the id.
class ValueId final : public PlainValue<ValueId, ValueKind::Id, UTF8String> {
public:
    explicit ValueId(UTF8String id, IdTypeEnum type = IdTypeEnum::Object)
        : PlainValue(std::move(id)), type_(type)
    {}

    IdTypeEnum IdType() const { return type_; }
    UTF8String ToString() const override;

private:
    IdTypeEnum type_;
};

class ValueIdSet final : public ListValue<ValueIdSet, ValueKind::IdSet, ValueId> {
public:
    using ListValue::ListValue;
    UTF8String ToString() const override;
};

class ValueSet final : public ListValue<ValueSet, ValueKind::Set, ValuePtr> {
public:
    using ListValue::ListValue;
    UTF8String ToString() const override;
};

/// A range and a value in it. Any of the three may be null.
class ValueBounded final : public ValueOfKind<ValueBounded, IValue, ValueKind::Bounded> {
public:
    ValueBounded(ValuePtr lower, ValuePtr upper, ValuePtr current = nullptr)
        : lower_(std::move(lower)), upper_(std::move(upper)), current_(std::move(current))
    {}

    IValue const* LowerBoundValue() const { return lower_.get(); }
    IValue const* UpperBoundValue() const { return upper_.get(); }
    IValue const* CurrentSetValue() const { return current_.get(); }
    UTF8String ToString() const override;

private:
    ValuePtr lower_;
    ValuePtr upper_;
    ValuePtr current_;
};

/// A quantity. Its text is that of the inner value, without any unit.
class Measure : public ValueOfKind<Measure, IValue, ValueKind::Measure, ValueKind::MeasureWithUnit> {
public:
    explicit Measure(ValuePtr value) : value_(std::move(value)) {}

    /// May be null.
    IValue const* Value() const { return value_.get(); }
    UTF8String ToString() const override;

private:
    ValuePtr value_;
};

class MeasureWithUnit final : public ValueOfKind<MeasureWithUnit, Measure, ValueKind::MeasureWithUnit> {
public:
    MeasureWithUnit(ValuePtr value, UTF8String unitTypeId)
        : ValueOfKind(std::move(value)), unitTypeId_(std::move(unitTypeId))
    {}

    /// Such as "zantrell.unit.unit:degrees-1.0.1".
    UTF8String const& CloudServiceUnitTypeId() const { return unitTypeId_; }

private:
    UTF8String unitTypeId_;
};

} // namespace QMX
