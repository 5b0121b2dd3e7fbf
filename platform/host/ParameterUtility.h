#pragma once

#include "host/Answers.h"
#include "host/Strings.h"

namespace QMX {

class EventManager;

struct UnitInfo {
    UTF8String displayName;

    UTF8String const& UnitDisplayName() const { return displayName; }
};

/// The host's dictionary of parameters and units. A query that it cannot answer leaves its last argument
/// alone. The event manager may be null.
class IParameterUtility {
public:
    virtual ~IParameterUtility() = default;

    /// These three go by a property's `TypeId`.
    virtual IsValueSpecifiedEnum ParameterName(EventManager const*, UTF8String const& typeId, bool localized,
                                               UTF16String& name) const = 0;
    virtual IsValueSpecifiedEnum PropertySetName(EventManager const*, UTF8String const& typeId,
                                                 UTF16String& name) const = 0;
    virtual IsValueSpecifiedEnum GroupName(EventManager const*, UTF8String const& typeId,
                                           UTF16String& name) const = 0;

    /// Goes by a property's `ParameterName`, or by the name of a property or a column.
    virtual IsValueSpecifiedEnum DisplayName(EventManager const*, UTF8String const& key,
                                             UTF8String& name) const = 0;

    virtual IsValueSpecifiedEnum Unit(EventManager const*, UTF8String const& unitTypeId,
                                      UnitInfo& unit) const = 0;
};

} // namespace QMX
