#include "host/Values.h"

#include "host/StringUtil.h"

namespace QMX {
namespace {

UTF8String TextOf(double number)
{
    return StringUtil::FromDouble(number);
}

UTF8String TextOf(UTF8String const& text)
{
    return text;
}

UTF8String TextOf(ValueId const& id)
{
    return id.Value();
}

UTF8String TextOf(ValuePtr const& value)
{
    return value ? value->ToString() : UTF8String();
}

template <class Items>
UTF8String JoinTexts(Items const& items)
{
    UTF8String joined;
    std::string_view separator;
    for (auto const& item : items) {
        joined += std::exchange(separator, ", ");
        joined += TextOf(item);
    }
    return joined;
}

} // namespace

UTF8String ValueNull::ToString() const
{
    return {};
}

UTF8String ValueBoolean::ToString() const
{
    return Value() ? "true" : "false";
}

UTF8String ValueLogical::ToString() const
{
    return Value() ? ValueBoolean(*Value()).ToString() : "unknown";
}

UTF8String ValueInt::ToString() const
{
    return std::to_string(Value());
}

UTF8String ValueUInt::ToString() const
{
    return std::to_string(Value());
}

UTF8String ValueLong::ToString() const
{
    return std::to_string(Value());
}

UTF8String ValueDouble::ToString() const
{
    return TextOf(Value());
}

UTF8String ValueAString::ToString() const
{
    return Value();
}

UTF8String ValueWString::ToString() const
{
    return ToUTF8(Value());
}

UTF8String ValueJSON::ToString() const
{
    return Value();
}

UTF8String ValueBinary::ToString() const
{
    return StringUtil::ToBase64(std::string(Value().begin(), Value().end()));
}

UTF8String ValueTime::ToString() const
{
    return Value().ToString();
}

UTF8String ValuePoint2D::ToString() const
{
    return JoinTexts(Value());
}

UTF8String ValuePoint3D::ToString() const
{
    return JoinTexts(std::array{Value().x, Value().y, Value().z});
}

UTF8String ValueEnum::ToString() const
{
    return JoinTexts(*this);
}

UTF8String ValueId::ToString() const
{
    return Value();
}

UTF8String ValueIdSet::ToString() const
{
    return JoinTexts(*this);
}

UTF8String ValueSet::ToString() const
{
    return JoinTexts(*this);
}

UTF8String ValueBounded::ToString() const
{
    return TextOf(lower_) + " - " + TextOf(upper_);
}

UTF8String Measure::ToString() const
{
    return TextOf(value_);
}

} // namespace QMX
