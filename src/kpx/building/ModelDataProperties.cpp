#include "kpx/building/ModelDataProperties.h"

#include "host/NumericConverter.h"
#include "host/ParameterUtility.h"
#include "host/PropertyDatabase.h"
#include "host/StringUtil.h"
#include "toolkit/Nesting.h"

#include <cmath>

namespace QMX {
namespace {

/// The unit of a measure is not applied.
class ValueToDoubleConverter final : public ValueVisitor {
public:
    static std::optional<double> Convert(IValue const* value)
    {
        ValueToDoubleConverter converter;
        if (value)
            value->AcceptVisitor(converter);
        return converter.result_;
    }

    using ValueVisitor::Visit;
    void Visit(ValueDouble const& value) override { result_ = value.Value(); }
    void Visit(ValueLong const& value) override { result_ = static_cast<double>(value.Value()); }
    void Visit(ValueUInt const& value) override { result_ = NumericConverter::UIntToDouble(value.Value()); }
    void Visit(ValueInt const& value) override { result_ = NumericConverter::IntToDouble(value.Value()); }
    void Visit(Measure const& measure) override { result_ = Convert(measure.Value()); }
    void Visit(MeasureWithUnit const& measure) override { result_ = Convert(measure.Value()); }

private:
    std::optional<double> result_;
};

bool IsAxisTable(PropertyTable const& table)
{
    UTF16String const name = StringUtil::ToLower(table.TableName());
    return name == u"uaxes" || name == u"vaxes" || name == u"waxes";
}

void ReadAxisCell(UTF8String const& column, IValue const* cell, AxisRecord& axis)
{
    if (column == "AxisTag" && (As<ValueAString>(cell) || As<ValueWString>(cell)))
        axis.tag = cell->ToString();
    else if (auto const* const id = As<ValueId>(cell); id && column == "AxisCurve")
        axis.curveId = id->Value();
    else if (auto const* const flag = As<ValueBoolean>(cell); flag && column == "SameSense")
        axis.sameSense = flag->Value();
}

class AECModelDataPropertyCollector final : public ValueVisitor {
public:
    AECModelDataPropertyCollector(ModelDataSource const& source, ModelDataProperties& found)
        : source_(source), found_(found)
    {}

    void Collect(UTF8String const& propertyId)
    {
        if (IProperty const* const property = source_.properties.FindProperty(propertyId))
            property->AcceptVisitor(*this);
    }

    using ValueVisitor::Visit;

    void Visit(PropertySet const& set) override
    {
        Nesting::Level const level(nesting_, &set);
        if (!level || !set.PropertyValueIdSet())
            return;
        for (ValueId const& id : *set.PropertyValueIdSet()) {
            if (id.IdType() == IdTypeEnum::Property)
                Collect(id.Value());
        }
    }

    void Visit(PropertySingle const& single) override
    {
        UTF8String const& key = single.ParameterName();
        if (DisplayName(key.IsEmpty() ? ToUTF8(single.Name()) : key) != "Elevation")
            return;
        if (auto const number = ValueToDoubleConverter::Convert(single.Value());
            number && std::isfinite(*number))
            found_.elevation = number;
    }

    void Visit(PropertyTable const& table) override
    {
        if (!IsAxisTable(table))
            return;
        std::size_t const first = found_.axes.size();
        found_.axes.resize(first + table.RowCount());
        for (std::size_t column = 0; column < table.ColumnCount(); ++column) {
            UTF8String const name = DisplayName(ToUTF8(table.NameAt(column)));
            for (std::size_t row = 0; row < table.RowCount(); ++row)
                ReadAxisCell(name, table.ValueAt(row, column), found_.axes[first + row]);
        }
    }

private:
    UTF8String DisplayName(UTF8String const& key) const
    {
        UTF8String name;
        IParameterUtility const* const parameters = source_.parameterUtility;
        return parameters && IsSpecified(parameters->DisplayName(source_.eventManager, key, name))
                   ? name
                   : UTF8String();
    }

    ModelDataSource const& source_;
    ModelDataProperties& found_;
    Nesting nesting_;
};

} // namespace

ModelDataProperties ReadModelDataProperties(IObject const& object, ModelDataSource const& source)
{
    ModelDataProperties found;
    AECModelDataPropertyCollector collector(source, found);
    for (UTF8String const& id : object.Properties())
        collector.Collect(id);
    return found;
}

} // namespace QMX
