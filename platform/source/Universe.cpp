/*
 * Answers a consumer's questions about named values, parameter names and units from containers
 * that a source has filled beforehand. The five parameter queries all go through `LookUp`, and a
 * miss is reported as `NotSpecified` instead of being thrown. The constructor seeds the display
 * names; the other dictionaries start empty.
 */
#include "source/Universe.h"

#include <algorithm>

namespace source {

using QMX::EventManager;
using QMX::IsValueSpecifiedEnum;
using QMX::UTF16String;
using QMX::UTF8String;

namespace {

// Consumers match on this spelling.
constexpr std::string_view kMultiRootName = "ComponentIsReferncedByMultiRoots";

// On a miss `out` keeps what the caller had in it, so the return value has to be checked first.
template <class T>
IsValueSpecifiedEnum LookUp(ParameterUtility::Dictionary<T> const& dictionary, UTF8String const& key, T& out)
{
    auto const found = dictionary.find(key);
    if (found == dictionary.end())
        return IsValueSpecifiedEnum::NotSpecified;
    out = found->second;
    return IsValueSpecifiedEnum::Specified;
}

} // namespace

// Compares names alone, so a second call adds nothing, and an entry of that name with another
// value stays as it is.
void Universe::MarkMultiRoot()
{
    if (std::ranges::none_of(namedValues,
                             [](QMX::NamedValue const& value) { return value.name == kMultiRootName; }))
        namedValues.push_back({kMultiRootName, "true"});
}

IsValueSpecifiedEnum Universe::NamedValueAt(std::size_t index, QMX::NamedValue& value) const
{
    // With two values, index 2 is already past the end.
    if (index >= namedValues.size())
        return IsValueSpecifiedEnum::NotSpecified;
    value = namedValues[index];
    return IsValueSpecifiedEnum::Specified;
}

ParameterUtility::ParameterUtility()
{
    constexpr std::pair<char const*, char const*> kKnown[] = {
        {"IfcBuildingStorey", "Elevation"},
        {"IfcGridAxis", "AxisTag"},
        {"IfcGridAxis", "AxisCurve"},
        {"IfcGridAxis", "SameSense"},
    };
    // Four rows give eight keys: `AxisTag` and `IfcGridAxis.AxisTag` both lead to `AxisTag`.
    for (auto const& [ifcClass, name] : kKnown) {
        displayNames.emplace(name, name);
        displayNames.emplace(UTF8String(ifcClass) + "." + name, name);
    }
}

// The event manager and the flag are ignored: the stored name is the same whether or not a
// localized one is asked for.
IsValueSpecifiedEnum ParameterUtility::ParameterName(EventManager const*, UTF8String const& typeId, bool,
                                                     UTF16String& name) const
{
    return LookUp(parameterNames, typeId, name);
}

IsValueSpecifiedEnum ParameterUtility::PropertySetName(EventManager const*, UTF8String const& typeId,
                                                       UTF16String& name) const
{
    return LookUp(setNames, typeId, name);
}

IsValueSpecifiedEnum ParameterUtility::GroupName(EventManager const*, UTF8String const& typeId,
                                                 UTF16String& name) const
{
    return LookUp(groupNames, typeId, name);
}

IsValueSpecifiedEnum ParameterUtility::DisplayName(EventManager const*, UTF8String const& key,
                                                   UTF8String& name) const
{
    return LookUp(displayNames, key, name);
}

IsValueSpecifiedEnum ParameterUtility::Unit(EventManager const*, UTF8String const& unitTypeId,
                                            QMX::UnitInfo& unit) const
{
    return LookUp(units, unitTypeId, unit);
}

} // namespace source
