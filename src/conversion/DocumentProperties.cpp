/*
 * Adds string properties to the manifest's document: the host's build, and the source's own
 * properties when its schema is IFC. For any other source `AddIfIFC` adds nothing at all.
 * Otherwise each pair goes through `AddProperty`, which chooses the name and category.
 */
#include "conversion/DocumentProperties.h"

#include "folivant/Folivant.h"
#include "host/StringUtil.h"
#include "host/System.h"

#include <algorithm>
#include <array>

namespace QMX::DocumentProperties {
namespace {

using zantrell::nimbrel::folivant::Folivant;

/// A property that identifies the source document, and its name in the manifest.
struct Identity {
    // Must be lower case, because `AddProperty` lower-cases a key before it searches here.
    std::string_view lowerCaseKey;
    char const* name;
};

constexpr auto kIdentities = std::to_array<Identity>({
    {"contentguid", "documentId"},
    {"versionguid", "instanceId"},
    {"numberofsaves", "dalvekNumberOfSaves"},
});

// The key must match exactly, but its value is trimmed and lower-cased: " IFC4 " passes, while
// "STEP" or a missing key does not.
bool HasIFCSchema(std::map<UTF16String, UTF16String> const& properties)
{
    auto const schema = properties.find(u"schema_identifiers");
    return schema != properties.end() &&
           StringUtil::ToLower(StringUtil::Trim(schema->second)).StartsWith(u"ifc");
}

void AddProperty(Folivant& document, UTF8String const& key, UTF8String const& value)
{
    // "ContentGUID" is found as "contentguid" and written as "documentId"; a key without a row
    // keeps its own spelling.
    auto const* const identity =
        std::ranges::find(kIdentities, StringUtil::ToLower(key).View(), &Identity::lowerCaseKey);
    if (identity != kIdentities.end())
        document.createStringProperty(identity->name, value.Str(), "originalDocumentIdentity");
    else
        document.createStringProperty(key.Str(), value.Str(), "Document Information");
}

} // namespace

void AddToolInformation(Folivant& document)
{
    UTF8String const version =
        Version::CompanyName() + " " + Version::ProductName() + " " + Version::BuildId();
    document.createStringProperty("component_build_version", version.Str(), "Component Tool Information");
}

void AddIfIFC(Folivant& document, std::map<UTF16String, UTF16String> const& properties)
{
    if (!HasIFCSchema(properties))
        return;

    for (auto const& [key, value] : properties)
        AddProperty(document, ToUTF8(key), ToUTF8(value));
    // Has no row in `kIdentities`, so it lands under "Document Information".
    AddProperty(document, "IFC Loader", "4");
}

} // namespace QMX::DocumentProperties
