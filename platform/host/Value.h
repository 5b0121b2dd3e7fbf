// What all values and properties have in common. A property is a value too.
#pragma once

#include "host/Kinds.h"
#include "host/Strings.h"

#include <memory>

namespace QMX {

class ValueNull;
class ValueBoolean;
class ValueLogical;
class ValueInt;
class ValueUInt;
class ValueLong;
class ValueDouble;
class ValueAString;
class ValueWString;
class ValueJSON;
class ValueBinary;
class ValueTime;
class ValuePoint2D;
class ValuePoint3D;
class ValueEnum;
class ValueId;
class ValueIdSet;
class ValueSet;
class ValueBounded;
class Measure;
class MeasureWithUnit;
class PropertySingle;
class PropertyTable;
class PropertySet;
class PropertyComplex;
class PropertyRelation;
class PropertyRelationWithAttributes;

/// One for each class, ordered so that a class and those derived from it are consecutive.
enum class ValueKind {
    Null,
    Boolean,
    Logical,
    Int,
    UInt,
    Long,
    Double,
    AString,
    WString,
    JSON,
    Binary,
    Time,
    Point2D,
    Point3D,
    Enum,
    Id,
    IdSet,
    Set,
    Bounded,
    Measure,
    MeasureWithUnit,
    PropertySingle,
    PropertyTable,
    PropertySet,
    PropertyComplex,
    PropertyRelation,
    PropertyRelationWithAttributes,
};

/// A visitor overrides the kinds that it cares for; `using ValueVisitor::Visit;` keeps the others in view.
/// Only the operation of the value's own class is called, not that of its base.
class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;

    virtual void Visit(ValueNull const&) {}
    virtual void Visit(ValueBoolean const&) {}
    virtual void Visit(ValueLogical const&) {}
    virtual void Visit(ValueInt const&) {}
    virtual void Visit(ValueUInt const&) {}
    virtual void Visit(ValueLong const&) {}
    virtual void Visit(ValueDouble const&) {}
    virtual void Visit(ValueAString const&) {}
    virtual void Visit(ValueWString const&) {}
    virtual void Visit(ValueJSON const&) {}
    virtual void Visit(ValueBinary const&) {}
    virtual void Visit(ValueTime const&) {}
    virtual void Visit(ValuePoint2D const&) {}
    virtual void Visit(ValuePoint3D const&) {}
    virtual void Visit(ValueEnum const&) {}
    virtual void Visit(ValueId const&) {}
    virtual void Visit(ValueIdSet const&) {}
    virtual void Visit(ValueSet const&) {}
    virtual void Visit(ValueBounded const&) {}
    virtual void Visit(Measure const&) {}
    virtual void Visit(MeasureWithUnit const&) {}
    virtual void Visit(PropertySingle const&) {}
    virtual void Visit(PropertyTable const&) {}
    virtual void Visit(PropertySet const&) {}
    virtual void Visit(PropertyComplex const&) {}
    virtual void Visit(PropertyRelation const&) {}
    virtual void Visit(PropertyRelationWithAttributes const&) {}
};

class IValue {
public:
    virtual ~IValue() = default;

    virtual ValueKind Kind() const = 0;
    virtual void AcceptVisitor(ValueVisitor& visitor) const = 0;
    virtual std::unique_ptr<IValue> Clone() const = 0;
    /// The value's own text. Numbers come in the shortest form that reads back exactly, in every locale.
    virtual UTF8String ToString() const = 0;

protected:
    IValue() = default;
    IValue(IValue const&) = default;
    IValue& operator=(IValue const&) = default;
};

/// Values never change once they are held, so their holders share them. May be null.
using ValuePtr = std::shared_ptr<IValue const>;

/// Makes `Self` the value of one kind. `LastKind` is that of the last class derived from it.
template <class Self, class Base, ValueKind OwnKind, ValueKind LastKind = OwnKind>
class ValueOfKind : public Base {
public:
    static constexpr KindRange<ValueKind> kKinds{OwnKind, LastKind};

    using Base::Base;

    ValueKind Kind() const override { return OwnKind; }
    void AcceptVisitor(ValueVisitor& visitor) const override
    {
        visitor.Visit(static_cast<Self const&>(*this));
    }
    std::unique_ptr<IValue> Clone() const override
    {
        return std::make_unique<Self>(static_cast<Self const&>(*this));
    }
};

} // namespace QMX
