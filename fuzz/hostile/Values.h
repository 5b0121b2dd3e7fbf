// What `Choices::Fill` can make: mostly a plausible value, and now and then the worst of its type.
#pragma once

#include "host/Color.h"
#include "host/Time.h"
#include "host/Transforms.h"
#include "hostile/Choices.h"

#include <limits>

namespace fuzz {

// bool also satisfies std::integral, but a plain function wins over an equally good template, so
// this overload is the one taken.
void Draw(Choices& in, bool& value);
void Draw(Choices& in, double& value);
void Draw(Choices& in, QMX::UTF8String& text);
void Draw(Choices& in, QMX::UTF16String& text);
void Draw(Choices& in, QMX::Position& position);
void Draw(Choices& in, QMX::Vector& vector);
void Draw(Choices& in, QMX::UV& uv);
void Draw(Choices& in, QMX::Matrix3d& matrix);
void Draw(Choices& in, QMX::Color& color);
void Draw(Choices& in, QMX::UnitTypeEnum& unit);
void Draw(Choices& in, std::tm& time);
void Draw(Choices& in, QMX::Time& time);

template <std::integral Integer>
void Draw(Choices& in, Integer& value)
{
    using Limits = std::numeric_limits<Integer>;
    // For an unsigned type the minimum is 0 and Integer(-1) is the maximum again. Sound values are
    // small: 0 to 3 three times in four, otherwise 0 to 24.
    value = in.Hostile() ? in.OneOf<Integer>({Limits::min(), Limits::max(), Limits::max() / 2, Integer(-1)})
                         : static_cast<Integer>(in.Below(in.OneIn(4) ? 25 : 4));
}

template <class Enum>
requires std::is_enum_v<Enum>
void Draw(Choices& in, Enum& value)
{
    // Goes through the underlying integer, so the value may be one that the enum does not name.
    // UnitTypeEnum has its own plain overload, which is preferred to this one.
    value = static_cast<Enum>(in.Any<std::underlying_type_t<Enum>>());
}

template <class T>
void Draw(Choices& in, std::optional<T>& value)
{
    value = in.Maybe([&] { return in.Any<T>(); });
}

template <class T>
void Draw(Choices& in, std::vector<T>& values)
{
    // The list may be empty, and each element is drawn afresh by the Draw for its type.
    values = in.UpTo(4, [&] { return in.Any<T>(); });
}

} // namespace fuzz
