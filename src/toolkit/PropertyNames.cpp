/*
 * Decides from names alone how a property appears: which class prefix is cut from it, and which
 * category the attributes of an IFC class get. For the category, control runs from the marker in
 * the set's name, through the class in front of it or the source type, to one of two fixed labels.
 * Nothing here keeps state, and a view that is answered points into the caller's text, which must
 * outlive it.
 */
#include "toolkit/PropertyNames.h"

#include "host/StringUtil.h"

#include <algorithm>
#include <array>

namespace QMX::PropertyNames {
namespace {

using StringUtil::EqualsIgnoringCase;
using StringUtil::ToLowerAscii;

constexpr auto npos = std::string_view::npos;

constexpr std::array<std::string_view, 13> kBaseClasses{"ifcroot",
                                                        "ifcobject",
                                                        "ifcelement",
                                                        "ifctypeobject",
                                                        "ifctypeproduct",
                                                        "ifcspatialelement",
                                                        "ifcspatialstructureelement",
                                                        "ifccolourrgb",
                                                        "ifcexternalreference",
                                                        "ifcdoorpanelproperties",
                                                        "ifcaddress",
                                                        "ifcelementtype",
                                                        "ifcelementquantity"};

// These run for every property of a building, so they compare in place rather than lower-case a copy.

constexpr auto kSameLetter = [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); };

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// An empty `part` is found at 0, unless `text` is empty too.
std::size_t Find(std::string_view text, std::string_view part)
{
    auto const found = std::search(text.begin(), text.end(), part.begin(), part.end(), kSameLetter);
    return found != text.end() ? static_cast<std::size_t>(found - text.begin()) : npos;
}

bool IsBaseClass(std::string_view name)
{
    return std::any_of(kBaseClasses.begin(), kBaseClasses.end(),
                       [name](std::string_view base) { return EqualsIgnoringCase(name, base); });
}

} // namespace

std::string_view StripClassPrefix(std::string_view name, std::string_view parentName,
                                  std::string_view separator)
{
    std::size_t const first = name.find(separator);
    // An empty parent must leave here, because every text ends with an empty one and the loop
    // would cut at the first separator.
    if (first == npos || parentName.empty() || separator.empty())
        return name;

    // Later separators are tried because the parent's name may hold some itself: "A.B.C" under
    // "A.B" fails at "A", matches at "A.B" and gives "C".
    for (std::size_t at = first; at != npos; at = name.find(separator, at + 1)) {
        if (EndsWith(name.substr(0, at), parentName))
            return name.substr(at + 1);
    }
    // Here the test is turned round: "IfcWall.Name" under "IfcWall_Attributes" gives "Name", as
    // the prefix is part of the parent. "IfcRoot.GlobalId" gives "GlobalId" under any parent, but
    // an unrelated prefix stays.
    std::string_view const prefix = name.substr(0, first);
    return Find(parentName, prefix) != npos || IsBaseClass(prefix) ? name.substr(first + separator.size())
                                                                   : name;
}

std::size_t AttributesMarkerIn(std::string_view setName)
{
    return Find(setName, "_attributes");
}

bool IsAttributesCategory(std::string_view category)
{
    // Without the underscore, so that "IFC Attributes" and "IFC Type Attributes" match as well as
    // set names.
    return Find(category, "attributes") != npos;
}

bool IsCompoundAngleSet(std::string_view setName)
{
    return EqualsIgnoringCase(setName, "reflatitude") || EqualsIgnoringCase(setName, "reflongitude");
}

bool IsTypeObjectClass(std::string_view className)
{
    return EndsWith(className, "type") || EqualsIgnoringCase(className, "ifcdoorstyle") ||
           EqualsIgnoringCase(className, "ifcwindowstyle");
}

UTF8String AttributesCategoryOf(std::string_view sourceType, std::string_view setName, std::size_t marker)
{
    // `marker` counts only without a source type: "IfcWallType_Attributes" has it at 11, which
    // leaves "IfcWallType" and so the type category.
    std::string_view const className = sourceType.empty() ? setName.substr(0, marker) : sourceType;
    return IsTypeObjectClass(className) ? "IFC Type Attributes" : "IFC Attributes";
}

// `category` is written only when the answer is true.
bool IsAttributesPropertySet(IProperty const* property, UTF8String& category, bool useSourceType)
{
    if (!As<PropertySet>(property))
        return false;
    UTF8String const name = ToUTF8(ShownName(*property));
    std::size_t const marker = AttributesMarkerIn(name);
    if (marker == npos)
        return false;
    category = useSourceType ? AttributesCategoryOf(property->SourceType(), name, marker) : name;
    return true;
}

} // namespace QMX::PropertyNames
