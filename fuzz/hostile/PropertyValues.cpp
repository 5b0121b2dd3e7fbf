// Values of every kind.

#include "hostile/Draft.h"

namespace fuzz {
namespace {

using namespace QMX;

constexpr char const* kUnits[] = {"zantrell.unit.unit:degrees-1.0.1", "zantrell.unit.unit:arcminutes-1",
                                  "zantrell.unit.unit:meters-1", "zantrell.unit.unit:radians", ""};

template <class Value>
ValuePtr Held(Value value)
{
    return std::make_shared<Value>(std::move(value));
}

template <class Value>
ValuePtr Plain(Draft& draft)
{
    // The type to draw is read from what Value() returns, without const and reference, so a new
    // class with such an accessor needs no more than an entry in the table.
    return Held(Value(draft.in.Any<std::remove_cvref_t<decltype(std::declval<Value>().Value())>>()));
}

ValueId AnyReference(Draft& draft)
{
    Kind const kind = draft.in.OneOf({Kind::Instance, Kind::Style, Kind::Property});
    // Below(3) gives 0 to 2, whatever kind was picked, so the type need not agree with the id.
    return ValueId(draft.ids.Ahead(kind), IdTypeEnum(draft.in.Below(3)));
}

// An entry's place decides which draws select it. ValuePtr() is no value at all, while ValueNull
// is an object. AnyValue calls itself through four of the 24 entries, with at most 3 + 3 + 1 + 1 =
// 8 inner values. If entries are picked evenly, a value leads to a third of another on average, so
// nesting dies out without a depth limit. The last entry makes sure that a number stands inside
// the measure.
constexpr ValuePtr (*kMakers[])(Draft&) = {
    Plain<ValueBoolean>,
    Plain<ValueLogical>,
    Plain<ValueInt>,
    Plain<ValueUInt>,
    Plain<ValueLong>,
    Plain<ValueDouble>,
    Plain<ValueDouble>,
    Plain<ValueAString>,
    Plain<ValueWString>,
    Plain<ValueJSON>,
    Plain<ValueBinary>,
    Plain<ValueTime>,
    Plain<ValuePoint3D>,
    [](Draft&) { return ValuePtr(); },
    [](Draft&) { return Held(ValueNull()); },
    [](Draft& draft) {
        return Held(ValuePoint2D({draft.in.Any<double>(), draft.in.Any<double>()}));
    },
    [](Draft& draft) { return Held(ValueEnum(draft.in.Any<std::vector<UTF8String>>())); },
    [](Draft& draft) { return Held(AnyReference(draft)); },
    [](Draft& draft) { return Held(ValueIdSet(draft.in.UpTo(3, [&] { return AnyReference(draft); }))); },
    [](Draft& draft) { return Held(ValueSet(draft.in.UpTo(3, [&] { return AnyValue(draft); }))); },
    [](Draft& draft) { return Held(ValueBounded(AnyValue(draft), AnyValue(draft), AnyValue(draft))); },
    [](Draft& draft) { return Held(Measure(AnyValue(draft))); },
    [](Draft& draft) { return Held(MeasureWithUnit(AnyValue(draft), draft.in.OneFrom(kUnits))); },
    [](Draft& draft) { return Held(MeasureWithUnit(Plain<ValueDouble>(draft), draft.in.OneFrom(kUnits))); },
};

} // namespace

ValuePtr AnyValue(Draft& draft)
{
    return draft.in.OneFrom(kMakers)(draft);
}

} // namespace fuzz
