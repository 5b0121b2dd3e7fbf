// How the host answers a query whose result may be missing.
#pragma once

#include <optional>
#include <utility>

namespace QMX {

/// The answer of an optional query. Only `Specified` fills the out-argument; otherwise it is left alone.
enum class IsValueSpecifiedEnum { NotSpecified = 0, Specified = 1 };

constexpr bool IsSpecified(IsValueSpecifiedEnum answer)
{
    return answer == IsValueSpecifiedEnum::Specified;
}

/// The answer of an operation that can fail.
enum class StatusEnum { Ok = 0, Failed = 1 };

constexpr bool Succeeded(StatusEnum status)
{
    return status == StatusEnum::Ok;
}

/// Runs an optional query: `if (auto const aspect = Ask(camera, &ICamera::AspectRatio))`.
template <class Object, class Owner, class T>
std::optional<T> Ask(Object const& object, IsValueSpecifiedEnum (Owner::*query)(T&) const)
{
    T value{};
    return IsSpecified((object.*query)(value)) ? std::optional<T>(std::move(value)) : std::nullopt;
}

/// Answers an optional query from what an implementation holds.
template <class T, class Out>
IsValueSpecifiedEnum Answer(std::optional<T> const& held, Out& out)
{
    if (!held)
        return IsValueSpecifiedEnum::NotSpecified;
    out = *held;
    return IsValueSpecifiedEnum::Specified;
}

} // namespace QMX
