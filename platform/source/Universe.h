// The universe and the parameter utility in memory. A source fills their fields.
#pragma once

#include "host/ParameterUtility.h"
#include "host/PropertyDatabase.h"
#include "host/Universe.h"

#include <unordered_map>
#include <vector>

namespace source {

struct Universe final : QMX::IUniverse {
    std::vector<QMX::NamedValue> namedValues;
    std::optional<QMX::Color> defaultColor;
    std::optional<QMX::ViewingData> viewing;
    /// False hides the database, both as a provider and for writing.
    bool offersProperties = true;
    /// Mutable because a consumer may add properties to a universe that it otherwise only reads.
    mutable QMX::PropertyDatabase database;

    /// Says that roots share bodies or components, so that a consumer must remember them.
    void MarkMultiRoot();

    std::size_t NamedValueCount() const override { return namedValues.size(); }
    QMX::IsValueSpecifiedEnum NamedValueAt(std::size_t index, QMX::NamedValue& value) const override;
    QMX::IsValueSpecifiedEnum DefaultColor(QMX::Color& color) const override
    {
        return Answer(defaultColor, color);
    }
    QMX::IsValueSpecifiedEnum Viewing(QMX::ViewingData& data) const override { return Answer(viewing, data); }
    QMX::IPropertyProvider const* PropertyProvider() const override { return WritablePropertyDatabase(); }
    QMX::PropertyDatabase* WritablePropertyDatabase() const override
    {
        return offersProperties ? &database : nullptr;
    }
};

struct ParameterUtility final : QMX::IParameterUtility {
    template <class T>
    using Dictionary = std::unordered_map<QMX::UTF8String, T>;

    /// Knows the display names "Elevation", "AxisTag", "AxisCurve" and "SameSense", each by itself and with
    /// its IFC class in front, as in "IfcGridAxis.AxisTag".
    ParameterUtility();

    Dictionary<QMX::UTF16String> parameterNames;
    Dictionary<QMX::UTF16String> setNames;
    Dictionary<QMX::UTF16String> groupNames;
    Dictionary<QMX::UTF8String> displayNames;
    Dictionary<QMX::UnitInfo> units;

    QMX::IsValueSpecifiedEnum ParameterName(QMX::EventManager const*, QMX::UTF8String const& typeId,
                                            bool localized, QMX::UTF16String& name) const override;
    QMX::IsValueSpecifiedEnum PropertySetName(QMX::EventManager const*, QMX::UTF8String const& typeId,
                                              QMX::UTF16String& name) const override;
    QMX::IsValueSpecifiedEnum GroupName(QMX::EventManager const*, QMX::UTF8String const& typeId,
                                        QMX::UTF16String& name) const override;
    QMX::IsValueSpecifiedEnum DisplayName(QMX::EventManager const*, QMX::UTF8String const& key,
                                          QMX::UTF8String& name) const override;
    QMX::IsValueSpecifiedEnum Unit(QMX::EventManager const*, QMX::UTF8String const& unitTypeId,
                                   QMX::UnitInfo& unit) const override;
};

} // namespace source
