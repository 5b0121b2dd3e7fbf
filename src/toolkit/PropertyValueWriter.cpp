/*
 * Chooses how each host value is stored and adds the matching row. WriteValue first offers the
 * value to WriteTypedValue, which handles the kinds with a form of their own; what it declines is
 * tried as a measure, as the caller's override, as a reference and at last as plain text. A
 * measure is unwrapped and its inner value goes through the same typed step, with the unit as
 * context. Attributes are mostly passed by value, so that a change of data type or context for one
 * attempt does not reach the next. Compound angles and colours are instead put together from the
 * members of a set, found through the property provider.
 */
#include "toolkit/PropertyValueWriter.h"

#include "host/Assertion.h"
#include "host/NumericConverter.h"
#include "host/ParameterUtility.h"
#include "host/PropertyDatabase.h"
#include "host/StringUtil.h"
#include "toolkit/PropertyRows.h"

#include <cmath>
#include <limits>

namespace QMX {
namespace {

using ExporterUtil::AddTextRow;

// A member's number times `degrees` is its share of the sum, so 30 arcminutes add 0.5.
struct AngleUnit {
    std::string_view key;
    double degrees;
    /// Whether the whole angle is shown in this unit.
    bool isMain = false;
};

constexpr double kArcsecond = 1.0 / 3600;

// Radians are not converted: the sum is then in radians, and says so.
constexpr AngleUnit kAngleUnits[] = {
    {"zantrell.unit.unit:degrees", 1, true},
    {"zantrell.unit.unit:radians", 1, true},
    {"zantrell.unit.unit:arcminutes", 1.0 / 60},
    {"zantrell.unit.unit:arcseconds", kArcsecond},
    {"zantrell.unit.unit:microarcseconds", kArcsecond / 1e6},
};

/// A unit type id is its key, "-" and a version.
AngleUnit const* AngleUnitOf(std::string_view unitTypeId)
{
    // The version is cut off before the comparison, so a unit is found whatever its version. An id
    // without a dash is turned down quietly, while an unknown key raises the assertion below.
    std::size_t const dash = unitTypeId.find('-');
    if (dash == std::string_view::npos)
        return nullptr;
    for (AngleUnit const& unit : kAngleUnits) {
        if (unit.key == unitTypeId.substr(0, dash))
            return &unit;
    }
    AssertionHook();
    return nullptr;
}

// Null when the id does not lead to a property with a single value, as well as when that property
// holds no value.
IValue const* SingleValueOf(ValueId const& id, IPropertyProvider const& provider)
{
    PropertySingle const* const single = As<PropertySingle>(provider.FindProperty(id.Value()));
    return single ? single->Value() : nullptr;
}

// The number is read from the value's text, so a measure or a string counts too if its text can be
// converted.
std::optional<double> NumberOf(IValue const* value)
{
    double number = 0;
    if (value && Succeeded(StringUtil::ToDouble(value->ToString(), number)))
        return number;
    return std::nullopt;
}

// A fraction of 0.5 gives 127.5, which is rounded to 128. Results are not limited to 0 to 255: a
// fraction of 2 gives 510.
std::optional<std::int32_t> ColourComponentOf(IValue const* value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::optional<double> const fraction = NumberOf(value)) {
        double const component = std::round(*fraction * 255);
        // The range is checked before the cast, because converting a double that does not fit is
        // undefined. NaN fails both comparisons and ends up as no component.
        if (component >= Limits::min() && component <= Limits::max())
            return static_cast<std::int32_t>(component);
    }
    return std::nullopt;
}

// The result only borrows the bytes, so the binary value must outlive the writing of the row.
sdb::Value BlobOf(ValueBinary const& binary)
{
    // An empty vector's null pointer would be stored as NULL.
    auto const& bytes = binary.Value();
    return bytes.empty() ? sdb::Value::BorrowedBlob("", 0)
                         : sdb::Value::BorrowedBlob(bytes.data(), NumericConverter::SizeToInt(bytes.size()));
}

void AppendItem(UTF8String& list, std::string_view separator, std::string_view item)
{
    if (!list.IsEmpty())
        list += separator;
    list += item;
}

} // namespace

PropertyValueWriter::PropertyValueWriter(pdb::PropertyTable* table, PropertySource const& source)
    : table_(table), source_(source)
{}

void PropertyValueWriter::WriteValue(pdb::Id entityId, IValue const* value, pdb::AttributeDef attribute,
                                     bool isIfc, std::optional<UTF8String> const& textOverride) const
{
    // Whatever type the caller set is replaced. WriteTypedValue changes its own copy, so the text
    // rows below keep String.
    attribute.data_type = pdb::AttributeDataType::String;
    if (!value)
        return;
    // Kinds with a typed form end here, so an override has no effect on them.
    if (WriteTypedValue(entityId, *value, attribute))
        return;

    // The order decides: a measure also ignores the override, and an override hides a reference.
    // Once the reference branch is taken, an id that has no name leaves no row, whereas an object
    // id from an IFC source falls through to its own text.
    if (Measure const* const measure = As<Measure>(value))
        WriteMeasure(entityId, *measure, attribute);
    else if (textOverride)
        AddTextRow(table_, entityId, attribute, *textOverride);
    else if (ValueId const* const id = As<ValueId>(value); id && id->IdType() == IdTypeEnum::Object && !isIfc)
        WriteReferencedName(entityId, id->Value(), attribute);
    else if (UTF8String const text = value->ToString(); !text.IsEmpty())
        AddTextRow(table_, entityId, attribute, text);
}

bool PropertyValueWriter::WriteTypedValue(pdb::Id entityId, IValue const& value,
                                          pdb::AttributeDef attribute) const
{
    switch (value.Kind()) {
    case ValueKind::Int:
        ExporterUtil::AddIntegerRow(table_, entityId, attribute, static_cast<ValueInt const&>(value).Value());
        return true;
    case ValueKind::Double:
        ExporterUtil::AddDoubleRow(table_, entityId, attribute,
                                   static_cast<ValueDouble const&>(value).Value());
        return true;
    case ValueKind::Boolean:
        attribute.data_type = pdb::AttributeDataType::Boolean;
        WriteBooleanValue(entityId, static_cast<ValueBoolean const&>(value), attribute);
        return true;
    case ValueKind::Time:
        attribute.data_type = pdb::AttributeDataType::DateTime;
        AddTextRow(table_, entityId, attribute, static_cast<ValueTime const&>(value).Value().ToString());
        return true;
    case ValueKind::Binary:
        // Bytes have no unit, so a context inherited from a surrounding measure is dropped.
        attribute.data_type_context = nullptr;
        ExporterUtil::AddRow(table_, entityId, attribute, BlobOf(static_cast<ValueBinary const&>(value)));
        return true;
    case ValueKind::Bounded:
        // A fresh attribute with only the name and category leaves out the data type and unit
        // context, as the text already carries the units of its bounds.
        AddTextRow(table_, entityId, {attribute.name, attribute.category},
                   BoundsText(static_cast<ValueBounded const&>(value)));
        return true;
    case ValueKind::Enum:
        WriteEnumValue(entityId, static_cast<ValueEnum const&>(value), attribute);
        return true;
    // This row is written even if the text is empty, unlike in the plain text case of WriteValue.
    case ValueKind::Null: AddTextRow(table_, entityId, attribute, value.ToString()); return true;
    // False sends WriteValue on to its other cases, and makes WriteMeasure store the measure's own
    // text.
    default: return false;
    }
}

void PropertyValueWriter::WriteMeasure(pdb::Id entityId, Measure const& outermost,
                                       pdb::AttributeDef attribute) const
{
    Measure const* measure = &outermost;
    // Measures may be nested. The loop stops at the innermost one, whose value is no longer a
    // measure, and only that one's unit counts.
    while (Measure const* const inner = As<Measure>(measure->Value()))
        measure = inner;

    MeasureWithUnit const* const withUnit = As<MeasureWithUnit>(measure);
    attribute.data_type_context = withUnit ? withUnit->CloudServiceUnitTypeId().CStr() : nullptr;
    if (!measure->Value())
        return;

    // An inner value without a typed form is stored as the measure's text.
    bool const written = WriteTypedValue(entityId, *measure->Value(), attribute);
    if (!written)
        AddTextRow(table_, entityId, attribute, measure->ToString());
}

// Registered objects come first, then render styles. An id found in neither writes nothing.
void PropertyValueWriter::WriteReferencedName(pdb::Id entityId, UTF8String const& id,
                                              pdb::AttributeDef const& attribute) const
{
    if (IObject const* const object = ExporterUtil::FindObject(source_.objectRegistry, id))
        AddTextRow(table_, entityId, attribute, object->Name());
    else if (UTF8String const* const styleName = FindIn(source_.renderStyleNames, id))
        AddTextRow(table_, entityId, attribute, *styleName);
}

// The data type is left as it came: WriteTypedValue sets it to Boolean beforehand, and any other
// caller has to choose it.
void PropertyValueWriter::WriteBooleanValue(pdb::Id entityId, ValueBoolean const& value,
                                            pdb::AttributeDef const& attribute) const
{
    AddTextRow(table_, entityId, attribute, value.Value() ? "TRUE" : "FALSE");
}

// Entries "A", "" and "B" give "A; B". With no entry left there is no row, yet WriteTypedValue
// still reports the value as handled, so no other text is tried.
void PropertyValueWriter::WriteEnumValue(pdb::Id entityId, ValueEnum const& value,
                                         pdb::AttributeDef const& attribute) const
{
    UTF8String text;
    for (UTF8String const& entry : value) {
        if (!entry.IsEmpty())
            AppendItem(text, "; ", entry);
    }
    if (!text.IsEmpty())
        AddTextRow(table_, entityId, attribute, text);
}

// Members of 30 degrees, 15 arcminutes and 36 arcseconds give 30 + 0.25 + 0.01 = 30.26. The row is
// written even when no member counts, with a sum of 0.
void PropertyValueWriter::WriteCompoundAngle(pdb::Id entityId, ValueIdSet const& members,
                                             pdb::AttributeDef attribute) const
{
    IPropertyProvider const* const provider = PropertyProviderOf(source_.universe);
    if (!provider)
        return;

    double sum = 0;
    // The context stays empty unless a member in degrees or radians is met.
    attribute.data_type_context = "";
    for (ValueId const& id : members) {
        MeasureWithUnit const* const part = As<MeasureWithUnit>(SingleValueOf(id, *provider));
        AngleUnit const* const unit = part ? AngleUnitOf(part->CloudServiceUnitTypeId()) : nullptr;
        if (!unit)
            continue;
        // A member whose text is not a number adds 0, but its unit can still become the context.
        sum += NumberOf(part).value_or(0) * unit->degrees;
        // The full id with its version is stored, not the shortened key. With several main units
        // the last one stays.
        if (unit->isMain)
            attribute.data_type_context = part->CloudServiceUnitTypeId().CStr();
    }
    ExporterUtil::AddDoubleRow(table_, entityId, attribute, sum);
}

// A value of 5 whose unit is displayed as "m" gives "5 m".
UTF8String PropertyValueWriter::ValueText(IValue const* value) const
{
    if (!value)
        return {};

    MeasureWithUnit const* const measure = As<MeasureWithUnit>(value);
    if (measure && measure->Value() && source_.parameterUtility) {
        UnitInfo unit;
        if (!IsSpecified(source_.parameterUtility->Unit(source_.eventManager,
                                                        measure->CloudServiceUnitTypeId(), unit)))
            AssertionHook();
        else if (!unit.UnitDisplayName().IsEmpty())
            return measure->Value()->ToString() + " " + unit.UnitDisplayName();
    }
    // Also reached by a measure without a value, without a parameter utility, or with a unit that
    // is unknown or has no display name.
    return value->ToString();
}

// Bounds 2 and 5 with a current value of 3 give "[ 2 - 5 ] (3)"; an upper bound alone gives "<=
// 5". A bound whose text is empty counts as unset.
UTF8String PropertyValueWriter::BoundsText(ValueBounded const& value) const
{
    UTF8String const lower = ValueText(value.LowerBoundValue());
    UTF8String const upper = ValueText(value.UpperBoundValue());
    UTF8String text;
    if (lower.IsEmpty())
        text = upper.IsEmpty() ? "[ unset - unset ]" : "<= " + upper;
    else
        text = upper.IsEmpty() ? ">= " + lower : "[ " + lower + " - " + upper + " ]";

    if (value.CurrentSetValue())
        text += " (" + ValueText(value.CurrentSetValue()) + ")";
    return text;
}

// Fractions 1, 0.5 and 0 give "255, 128, 0". Members without a usable number are left out, so the
// text can have fewer parts than the set has members.
std::optional<UTF8String> PropertyValueWriter::ColourRgbText(PropertySet const& set,
                                                             IPropertyProvider const* provider)
{
    if (!provider || !set.PropertyValueIdSet())
        return std::nullopt;

    UTF8String text;
    for (ValueId const& id : *set.PropertyValueIdSet()) {
        if (auto const component = ColourComponentOf(SingleValueOf(id, *provider)))
            AppendItem(text, ", ", std::to_string(*component));
    }
    return text.IsEmpty() ? std::nullopt : std::optional(text);
}

} // namespace QMX
