/*
 * Turns a document's metadata into rows of the property table and, separately, into texts for the
 * manifest. Both paths run through ForEachCustomProperty, which reads a custom property in its
 * declared type and hands it to a visitor. For the table the visitor ends in FileRows::Add, where
 * the overload for the value's type decides the kind of row; for the manifest it ends in
 * ManifestText, which makes a string of each type.
 */
#include "kpx/properties/FileProperties.h"

#include "host/Assertion.h"
#include "host/Exceptions.h"
#include "host/StringUtil.h"
#include "toolkit/PropertyRows.h"
#include "toolkit/Units.h"

namespace QMX {
namespace {

// T decides, through `value`, the type in which the property is asked for. If the read fails, the
// visitor is not called, so it never sees the default value.
template <class T, class Visit>
void VisitAs(CustomProperty const& property, Visit& visit)
{
    UTF16String name;
    T value{};
    if (IsSpecified(property.Property(name, value)))
        visit(name, value);
}

/// Calls `visit(name, value)` with each value in its own type.
template <class Visit>
void ForEachCustomProperty(IFileProperties const& properties, Visit visit)
{
    for (int index = 0; index < properties.CustomPropertyCount(); ++index) {
        CustomProperty property;
        if (!IsSpecified(properties.CustomPropertyAt(index, property)))
            continue;
        // A new case needs a fitting overload in both FileRows::Add and ManifestText, as both
        // visitors are instantiated for each type named here. Properties of other types are passed
        // over.
        switch (property.PropertyType()) {
        case CustomPropertyTypeEnum::Text: VisitAs<UTF16String>(property, visit); break;
        case CustomPropertyTypeEnum::Integer: VisitAs<int>(property, visit); break;
        case CustomPropertyTypeEnum::Double: VisitAs<double>(property, visit); break;
        case CustomPropertyTypeEnum::Boolean: VisitAs<bool>(property, visit); break;
        case CustomPropertyTypeEnum::Date: VisitAs<std::tm>(property, visit); break;
        default: break;
        }
    }
}

/// The category "File Properties" of one entity.
class FileRows {
public:
    FileRows(pdb::PropertyTable* table, pdb::Id entity) : table_(table), entity_(entity) {}

    // Unwraps a field and passes it on to the overload for its type; an empty optional leaves no
    // row.
    template <class T>
    void Add(char const* name, std::optional<T> const& value) const
    {
        if (value)
            Add(name, *value);
    }

    // Empty text gives no row, whereas a number 0 or a false still gets one.
    void Add(char const* name, UTF16String const& text) const
    {
        if (!text.IsEmpty())
            ExporterUtil::AddTextRow(table_, entity_, {name, kCategory}, text);
    }

    void Add(char const* name, int value) const
    {
        ExporterUtil::AddIntegerRow(table_, entity_, {name, kCategory}, value);
    }

    void Add(char const* name, double value) const
    {
        ExporterUtil::AddDoubleRow(table_, entity_, {name, kCategory}, value);
    }

    void Add(char const* name, bool value) const
    {
        ExporterUtil::AddBooleanRow(table_, entity_, {name, kCategory}, value);
    }

    void Add(char const* name, UnitTypeEnum unit) const
    {
        if (unit != UnitTypeEnum::Unknown)
            ExporterUtil::AddTextRow(table_, entity_, {name, kCategory}, ExporterUtil::UnitDisplayName(unit));
    }

    // A Time is written in its ToString form, a std::tm in the ISO extended form; AddDate marks
    // both as DateTime.
    void Add(char const* name, Time const& time) const { AddDate(name, time.ToString()); }

    /// A date that the calendar does not have is left out.
    void Add(char const* name, std::tm const& date) const
    {
        // The exception ends here so that one bad date costs only its own row and the remaining
        // properties are still written.
        try {
            AddDate(name, Time(date).ToISOExtendedString());
        } catch (Exception const&) {
            AssertionHook();
        }
    }

private:
    static constexpr char kCategory[] = "File Properties";

    void AddDate(char const* name, UTF8String const& text) const
    {
        ExporterUtil::AddTextRow(table_, entity_, {name, kCategory, pdb::AttributeDataType::DateTime}, text);
    }

    pdb::PropertyTable* table_;
    pdb::Id entity_;
};

// One overload for each type that ForEachCustomProperty delivers: the integer 3 becomes "3", and
// true becomes "True".
struct ManifestText {
    UTF16String operator()(UTF16String const& text) const { return text; }
    UTF16String operator()(int value) const { return ToUTF16(std::to_string(value)); }
    UTF16String operator()(double value) const { return ToUTF16(StringUtil::FromDoubleFixed(value)); }
    UTF16String operator()(bool value) const { return value ? u"True" : u"False"; }
    UTF16String operator()(std::tm const& date) const { return ToUTF16(Time(date).ToString()); }
};

} // namespace

void WriteFilePropertyRows(pdb::PropertyTable* table, pdb::Id entity, IFileProperties const& properties)
{
    FileRows const rows(table, entity);
    rows.Add("Author", Ask(properties, &IFileProperties::Author));
    rows.Add("Description", Ask(properties, &IFileProperties::Description));
    rows.Add("Organization", Ask(properties, &IFileProperties::Organization));
    rows.Add("Title", Ask(properties, &IFileProperties::Title));
    rows.Add("Original System", Ask(properties, &IFileProperties::OriginalSystem));
    rows.Add("Part Number", Ask(properties, &IFileProperties::PartNumber));
    rows.Add("Revision", Ask(properties, &IFileProperties::Revision));
    rows.Add("Preprocessor", Ask(properties, &IFileProperties::Preprocessor));
    rows.Add("Creation Date", Ask(properties, &IFileProperties::CreationDate));
    rows.Add("Authorisation", Ask(properties, &IFileProperties::Authorisation));
    rows.Add("Mass Unit", Ask(properties, &IFileProperties::MassUnit));
    rows.Add("Time Unit", Ask(properties, &IFileProperties::TimeUnit));

    // The lambda is generic so that the value keeps its type up to the choice of the Add overload.
    // The UTF-8 name is a temporary that lives until Add returns, which keeps the CStr pointer
    // valid for the call.
    ForEachCustomProperty(properties, [&](UTF16String const& name, auto const& value) {
        rows.Add(ToUTF8(name).CStr(), value);
    });
}

std::map<UTF16String, UTF16String> CustomPropertyTexts(IFileProperties const& properties)
{
    std::map<UTF16String, UTF16String> texts;
    ForEachCustomProperty(properties, [&](UTF16String const& name, auto const& value) {
        // try_emplace leaves an existing entry alone: with "Stage" = "A" followed by "Stage" =
        // "B", the map keeps "A".
        texts.try_emplace(name, ManifestText()(value));
    });
    return texts;
}

} // namespace QMX
