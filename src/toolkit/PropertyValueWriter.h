// Turns one value of the host into a row of a property table.
#pragma once

#include "pdb/PropertyTable.h"
#include "toolkit/PropertySource.h"

#include <optional>

namespace QMX {

/// Without a table it writes nothing.
class PropertyValueWriter {
public:
    PropertyValueWriter(pdb::PropertyTable* table, PropertySource const& source);

    /// The value's kind decides the attribute's data type, and a measure's unit its context. A reference to
    /// an object is shown by name unless `isIfc`. The override stands for the text of a value whose kind has
    /// no rule of its own.
    void WriteValue(pdb::Id entityId, IValue const* value, pdb::AttributeDef attribute, bool isIfc,
                    std::optional<UTF8String> const& textOverride = std::nullopt) const;

    void WriteBooleanValue(pdb::Id entityId, ValueBoolean const& value,
                           pdb::AttributeDef const& attribute) const;
    void WriteEnumValue(pdb::Id entityId, ValueEnum const& value, pdb::AttributeDef const& attribute) const;

    /// Adds up members in degrees, minutes, seconds and millionths of a second to one number of degrees.
    void WriteCompoundAngle(pdb::Id entityId, ValueIdSet const& members, pdb::AttributeDef attribute) const;

    /// The value's own text, with the name of its unit where the parameter utility knows one.
    UTF8String ValueText(IValue const* value) const;

    /// Members that are fractions, as "255, 128, 0". None when no member is a usable number.
    static std::optional<UTF8String> ColourRgbText(PropertySet const& set, IPropertyProvider const* provider);

private:
    /// False, with nothing written, for a kind that has no rule of its own.
    bool WriteTypedValue(pdb::Id entityId, IValue const& value, pdb::AttributeDef attribute) const;
    void WriteMeasure(pdb::Id entityId, Measure const& outermost, pdb::AttributeDef attribute) const;
    void WriteReferencedName(pdb::Id entityId, UTF8String const& id,
                             pdb::AttributeDef const& attribute) const;
    UTF8String BoundsText(ValueBounded const& value) const;

    pdb::PropertyTable* table_;
    PropertySource source_;
};

} // namespace QMX
