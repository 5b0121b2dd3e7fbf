/*
 * Reads and rewrites materials in their JSON form. One group of functions fills a SimpleMaterial
 * from the decal style found among the universe's named values; the other edits serialized
 * materials, adding a UV number or the single-sided setting. Texts are parsed by ParseJson, and
 * content that can't be used mostly ends in Unusable, which runs the assertion hook and answers
 * false. The small lookup helpers pass null along, so that lookups can be chained without a test
 * at each step.
 */
#include "toolkit/MaterialJson.h"

#include "host/Assertion.h"
#include "host/NumericConverter.h"
#include "host/Universe.h"
#include "toolkit/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace QMX::MaterialUtil {
namespace {

using Json = nlohmann::json;
using NumericConverter::DoubleToFloat;
using ColorType = SimpleMaterial::ColorType;
using ScalarType = SimpleMaterial::ScalarType;

// Serves twice: as the name of the universe's value, and as the key of the style inside that
// value's JSON.
constexpr char kDecalStyle[] = "DecalGlobalRenderStyle";
constexpr zantrell::nimbrel::package::Color kGrey{0.8F, 0.8F, 0.8F, 1};
constexpr float kDecalGlossiness = 25;

constexpr std::pair<std::string_view, ColorType> kDecalColors[] = {
    {"diffuse", ColorType::Diffuse}, {"specular", ColorType::Specular}, {"ambient", ColorType::Ambient}};

bool Unusable()
{
    AssertionHook();
    return false;
}

/// Null when the node is null, is no object, or lacks the member.
template <class Node>
Node* MemberOf(Node* node, char const* key)
{
    return node && node->contains(key) ? &node->at(key) : nullptr;
}

/// The first of a property's "values", or null.
template <class Node>
Node* FirstValueOf(Node& property)
{
    Node* const values = MemberOf(&property, "values");
    return values && values->is_array() && !values->empty() ? &values->front() : nullptr;
}

// A missing or null component keeps the value it had and counts as success. Another type, such as
// a string, is a failure.
bool ReadComponent(Json const& entry, char const* key, float& component)
{
    Json const* const number = MemberOf(&entry, key);
    if (!number || number->is_null())
        return true;
    if (!number->is_number())
        return false;
    component = DoubleToFloat(number->get<double>());
    return true;
}

/// A fraction from 0 to 1 stands for an exponent from 1 to 1024.
bool ReadGlossiness(Json const& node, SimpleMaterial& material)
{
    Json const* const fraction = FirstValueOf(node);
    if (!fraction || !fraction->is_number())
        return Unusable();
    // A fraction of 0 gives 1, 0.5 gives 2^5 = 32, and 1 gives 1024.
    material.setScalarProperty(ScalarType::Glossiness,
                               DoubleToFloat(std::pow(2.0, fraction->get<double>() * 10)));
    return true;
}

bool ApplyDecalMember(std::string_view key, Json const& member, SimpleMaterial& material)
{
    for (auto const& [name, type] : kDecalColors) {
        if (key == name)
            return ReadColorValues(member, type, material);
    }
    // Members with other names are skipped and count as success.
    return key != "glossiness" || ReadGlossiness(member, material);
}

bool ApplyDecalStyle(std::string_view text, SimpleMaterial& material)
{
    // An empty text, like a document without the style below, answers false without running the
    // hook.
    if (text.empty())
        return false;
    Json const document = ParseJson(text);
    if (document.is_discarded())
        return Unusable();
    Json const* const style = MemberOf(&document, kDecalStyle);
    if (!style)
        return false;

    // Stops at the first member that fails; what earlier members set stays in the material.
    for (auto const& member : style->items()) {
        if (!ApplyDecalMember(member.key(), member.value(), material))
            return false;
    }
    return true;
}

/// A value that says the same already keeps its form. False when it is neither a number nor a boolean.
bool SetBooleanProperty(Json& property, bool wanted)
{
    Json* const value = FirstValueOf(property);
    if (!value || !(value->is_boolean() || value->is_number()))
        return false;
    // Numbers are compared without their fraction: if true is wanted, 1 stays a number, while 0 or
    // 2 is replaced by true.
    if (value->is_boolean() || std::trunc(value->get<double>()) != (wanted ? 1 : 0))
        *value = wanted;
    return true;
}

} // namespace

void ToOpaqueJSON(SimpleMaterial& material, PackageString& out)
{
    // The flag is cleared on the caller's material itself and stays so after the call.
    material.setFlag(SimpleMaterial::FlagType::Transparent, false);
    out = material.toJSON();
}

bool ApplyDecalGlobalRenderStyle(SimpleMaterial& material, IUniverse const* universe)
{
    if (!universe)
        return false;

    // The defaults go in first so that a style can override them. A universe without a decal style
    // thus gives a grey material and answers true.
    material.setColor(ColorType::Diffuse, kGrey);
    material.setColor(ColorType::Specular, kGrey);
    material.setScalarProperty(ScalarType::Glossiness, kDecalGlossiness);
    for (std::size_t index = 0; index < universe->NamedValueCount(); ++index) {
        NamedValue named;
        bool const isStyle = IsSpecified(universe->NamedValueAt(index, named)) && named.name == kDecalStyle;
        if (isStyle && !ApplyDecalStyle(named.value, material))
            return false;
    }
    return true;
}

bool ReadColorValues(Json const& node, ColorType type, SimpleMaterial& material)
{
    Json const* const values = MemberOf(&node, "values");
    if (!values)
        return true;

    // Components that are not given stay grey, so [{"r": 1}] yields 1, 0.8, 0.8, 1. With several
    // entries, a later one overrides the components it names, and an empty list sets plain grey.
    auto color = kGrey;
    for (Json const& entry : *values) {
        if (!ReadComponent(entry, "r", color.r) || !ReadComponent(entry, "g", color.g) ||
            !ReadComponent(entry, "b", color.b) || !ReadComponent(entry, "a", color.a))
            return Unusable();
    }
    material.setColor(type, color);
    return true;
}

bool MaterialWithUVJSON(SimpleMaterial const& material, std::uint32_t uv, PackageString& out)
{
    PackageString const text = material.toJSON();
    if (text.empty())
        return false;
    Json document = ParseJson(text.str());
    if (document.is_discarded())
        return Unusable();
    out = Json{{"material", std::move(document)}, {"uv", uv}}.dump();
    return true;
}

bool ApplySingleSided(std::string_view json, bool singleSided, PackageString& out)
{
    if (json.empty())
        return false;
    Json document = ParseJson(json);
    if (document.is_discarded())
        return Unusable();

    // HasBackfaceCulling has to stand first, since it also writes the setting into the document.
    // If it finds no property to set, a single-sided material is passed on without an addition,
    // and a two-sided one gets the member below.
    if (!HasBackfaceCulling(document, singleSided) && !singleSided) {
        // Adding a member by key needs an object or a null, which then becomes an object.
        if (!document.is_object() && !document.is_null())
            return Unusable();
        document["IsSingleSided"] = false;
    }
    out = document.dump();
    return true;
}

// Sets the flag in each material that has it, and answers whether there was one. An unusable value
// also answers false, and flags set before it keep their new value.
bool HasBackfaceCulling(Json& document, bool singleSided)
{
    Json* const materials = MemberOf(&document, "materials");
    if (!materials)
        return false;

    bool found = false;
    for (Json& entry : *materials) {
        Json* const booleans = MemberOf(MemberOf(&entry, "properties"), "booleans");
        if (Json* const cull = MemberOf(booleans, "generic_backface_cull")) {
            if (!SetBooleanProperty(*cull, singleSided))
                return Unusable();
            found = true;
        }
    }
    return found;
}

} // namespace QMX::MaterialUtil
