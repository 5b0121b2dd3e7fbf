// Kind tests for objects, values, curve data and material data, at the cost of one virtual call.
#pragma once

#include <type_traits>

namespace QMX {

/// The consecutive kinds that an interface and its sub-interfaces cover.
template <class Kind>
struct KindRange {
    Kind first;
    Kind last = first;

    constexpr bool Contains(Kind kind) const { return first <= kind && kind <= last; }
};

/// `As<IPart>(object)`: the object as that interface, or null when it is null or of another kind.
/// `Target` must be one of the host's own types, not a class derived from them elsewhere.
template <class Target, class Source>
auto* As(Source* source)
{
    using Result = std::conditional_t<std::is_const_v<Source>, Target const, Target>;
    if constexpr (requires { Target::kKinds; })
        return source && Target::kKinds.Contains(source->Kind()) ? static_cast<Result*>(source) : nullptr;
    else
        return dynamic_cast<Result*>(source);
}

} // namespace QMX
