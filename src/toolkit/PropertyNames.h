// The names and categories under which properties appear, most of all those of IFC models.
// Comparisons ignore the case of ASCII letters.
#pragma once

#include "host/Properties.h"

namespace QMX::PropertyNames {

/// The label, or the name when there is none.
inline UTF16String const& ShownName(IProperty const& property)
{
    return property.Label().IsEmpty() ? property.Name() : property.Label();
}

/// A property is visible unless it says otherwise.
inline bool IsShown(IProperty const& property)
{
    return Ask(property, &IProperty::IsVisible).value_or(true);
}

/// Cuts "Class." from the front of an attribute's name when the class is the parent, a part of the parent's
/// name, or one of IFC's base classes. The answer is a part of `name`.
std::string_view StripClassPrefix(std::string_view name, std::string_view parentName,
                                  std::string_view separator);

/// Where "_attributes" stands in a set's name, else `npos`. Such a set holds the attributes of an IFC class.
std::size_t AttributesMarkerIn(std::string_view setName);

/// Whether the category is one for such attributes, which never gets a suffix.
bool IsAttributesCategory(std::string_view category);

/// "RefLatitude" and "RefLongitude", whose members are the parts of one angle.
bool IsCompoundAngleSet(std::string_view setName);

bool IsTypeObjectClass(std::string_view className);

/// "IFC Type Attributes" or "IFC Attributes". Without a source type, the class is the set's name up to the
/// marker.
UTF8String AttributesCategoryOf(std::string_view sourceType, std::string_view setName, std::size_t marker);

/// When the property is an "_attributes" set, gives its category: the IFC one with `useSourceType`, else its
/// shown name.
bool IsAttributesPropertySet(IProperty const* property, UTF8String& category, bool useSourceType);

} // namespace QMX::PropertyNames
