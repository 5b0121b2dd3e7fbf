// What a file, an assembly or a part says about the document that it came from.
#pragma once

#include "host/Answers.h"
#include "host/Strings.h"
#include "host/Time.h"
#include "host/Units.h"

#include <variant>

namespace QMX {

// Each value is the index of the matching alternative in CustomProperty::Content, so neither list
// can be reordered alone.
enum class CustomPropertyTypeEnum { Text = 0, Integer = 1, Double = 2, Boolean = 3, Date = 4, Unknown = 5 };

class CustomProperty {
public:
    /// In the order of `CustomPropertyTypeEnum`.
    using Content = std::variant<UTF16String, int, double, bool, std::tm, std::monostate>;

    CustomProperty() = default;
    CustomProperty(UTF16String name, Content content) : name_(std::move(name)), content_(std::move(content))
    {}

    CustomPropertyTypeEnum PropertyType() const
    {
        // An int is alternative 1 and gives Integer; the empty state is alternative 5 and gives
        // Unknown.
        return static_cast<CustomPropertyTypeEnum>(content_.index());
    }
    UTF16String const& Name() const { return name_; }

    /// Gives the name and the value when the property is of that type.
    template <class T>
    IsValueSpecifiedEnum Property(UTF16String& name, T& value) const
    {
        // T must be exactly one of the alternatives, or std::get_if does not compile. No
        // conversion takes place: asking for a double when an int is held answers NotSpecified.
        T const* const held = std::get_if<T>(&content_);
        if (!held)
            return IsValueSpecifiedEnum::NotSpecified;
        // Both outputs are written only on a match; otherwise they keep what the caller put there.
        name = name_;
        value = *held;
        return IsValueSpecifiedEnum::Specified;
    }

private:
    UTF16String name_;
    // Starting from monostate makes a default-constructed property report Unknown; the variant's
    // own default would be an empty string, reported as Text.
    Content content_ = std::monostate();
};

// The return value tells whether an item is present, which lets an empty title differ from a
// missing one.
class IFileProperties {
public:
    virtual ~IFileProperties() = default;

    virtual IsValueSpecifiedEnum Title(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Author(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Organization(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Description(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum OriginalSystem(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum PartNumber(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Revision(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Preprocessor(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum CreationDate(Time& time) const = 0;
    virtual IsValueSpecifiedEnum Authorisation(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum MassUnit(UnitTypeEnum& unit) const = 0;
    virtual IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& unit) const = 0;

    virtual int CustomPropertyCount() const = 0;
    virtual IsValueSpecifiedEnum CustomPropertyAt(int index, CustomProperty& property) const = 0;
};

} // namespace QMX
