/*
 * Builds the looks that go into a package: the two fixed materials, and the JSON text of a style's
 * material. Both fixed ones come from one helper, and the transparent one then gets a flag of its
 * own. The text of a style is its ready-made JSON if it has one, else its simple material
 * serialized; without a style it is that of a plain opaque material.
 */
#include "kpx/materials/MaterialLooks.h"

#include "kpx/materials/MaterialKeys.h"

#include "toolkit/MaterialConversion.h"
#include "toolkit/MaterialJson.h"

namespace QMX {

using MaterialUtil::PackageString;
using MaterialUtil::SimpleMaterial;

namespace {

SimpleMaterial BuiltInMaterial(std::string_view name, zantrell::nimbrel::package::Color const& color,
                               float opacity)
{
    SimpleMaterial material;
    material.setName(name);
    material.setColor(SimpleMaterial::ColorType::Diffuse, color);
    material.setScalarProperty(SimpleMaterial::ScalarType::Opacity, opacity);
    material.setFlag(SimpleMaterial::FlagType::TwoSided, true);
    return material;
}

} // namespace

SimpleMaterial DefaultColorMaterial(Color const& color)
{
    return BuiltInMaterial(kDefaultColorKey, MaterialUtil::ToPackageColor(color), 1.0F);
}

SimpleMaterial TransparentMaterial()
{
    SimpleMaterial material =
        BuiltInMaterial(kTransparentMaterialKey, MaterialUtil::ToPackageColor(Color(0, 200, 200)), 0.15F);
    material.setFlag(SimpleMaterial::FlagType::Transparent, true);
    return material;
}

PackageString MaterialJsonOf(RenderStyleMaterial const* style, bool singleSided, std::string_view displayName)
{
    PackageString json;
    if (style && !style->trobelJson.IsEmpty()) {
        // If the sidedness can't be applied, the ready-made text goes out unchanged. Neither way
        // uses displayName.
        bool const applied = MaterialUtil::ApplySingleSided(style->trobelJson, singleSided, json);
        return applied ? json : PackageString(style->trobelJson.View());
    }

    // A copy, so that the sides and the name set below don't reach the style, which other keys and
    // calls still read.
    SimpleMaterial material = style ? style->material : SimpleMaterial();
    material.setFlag(SimpleMaterial::FlagType::TwoSided, !singleSided);
    material.setName(displayName);
    if (style)
        return material.toJSON();
    MaterialUtil::ToOpaqueJSON(material, json);
    return json;
}

} // namespace QMX
