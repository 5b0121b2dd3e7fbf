/*
 * Writes each distinct material to the package stream once and hands out the index it got. A
 * request is turned into a written key from the base key, the further ids and the sidedness. A key
 * that is already known returns its index at once, while a new one gets a name, its texture files,
 * an appearance value and the next index. Decals are attached after their material is written,
 * from the textures that Consume has stored, so those must arrive before the meshes that use them.
 */
#include "kpx/materials/MaterialLibrary.h"

#include "kpx/materials/MaterialLooks.h"

#include "conversion/ConsumerContext.h"
#include "host/Assertion.h"
#include "host/PolygonMesh.h"
#include "host/System.h"
#include "host/Universe.h"
#include "toolkit/MaterialConversion.h"
#include "toolkit/MaterialJson.h"
#include "toolkit/ObjectIds.h"
#include "toolkit/PropertyRows.h"
#include "toolkit/StandardAttributes.h"

#include <array>
#include <map>

namespace QMX {

namespace {

bool WantTestNames()
{
    std::array<char, SafeString::kEnvironmentBufferSize> value{};
    // Only the exact value "1" turns test names on; an unset variable or "true" does not.
    return SafeString::getenv_sf(value, "_QMX_KPX_TEST_") == 0 && std::string_view(value.data()) == "1";
}

/// Each set's number is its place among all of the mesh's sets. Of several sets with the same styles, the
/// first counts, and those after it keep their places all the same.
std::map<IdSet, std::uint32_t> TextureSetsByStyles(IPolygonMesh const& mesh)
{
    std::map<IdSet, std::uint32_t> sets;
    std::uint32_t number = 0;
    for (TextureCoordinateSet const& set : mesh.TextureCoordinateSets()) {
        sets.try_emplace(set.styleIds, number);
        ++number;
    }
    return sets;
}

} // namespace

MaterialLibrary::MaterialLibrary(ConsumerContext& context,
                                 zantrell::nimbrel::package::MaterialWriterStream& stream,
                                 pdb::PropertyTable* table, FailureReporter const& failures)
    : renderStyles_(context.renderStyleMaterials), stream_(stream), table_(table),
      textures_(*context.options, failures)
{
    // The delimiter has to be set before the first unique name is made.
    materialNameGenerator_.SetDelimiter(u":");
    if (!context.universe)
        return;

    // Written up front, so a later request for the double-sided default finds it by its key. The
    // single-sided one becomes a material of its own, built from the style that is kept here.
    if (std::optional<Color> const color = Ask(*context.universe, &IUniverse::DefaultColor))
        WriteBuiltIn(kDefaultColorKey, DefaultColorMaterial(*color),
                     ExporterUtil::RgbText(color->Red(), color->Green(), color->Blue()));
    MaterialUtil::ApplyDecalGlobalRenderStyle(defaultMaterial_, context.universe);
}

bool MaterialLibrary::Consume(IMaterialTexture const& texture)
{
    // A procedural texture is accepted but not stored, so no decal is ever written for it.
    if (Ask(texture, &IMaterialTexture::TextureSource) == TextureSourceEnum::Procedural)
        return true;

    RenderStyleMaterial record;
    if (!MaterialUtil::MaterialFromTexture(As<IDecalMaterialTexture>(&texture), record, defaultMaterial_))
        return false;
    // The first record under an id stays if the same texture arrives again.
    decalTextures_.try_emplace(texture.Id(), std::move(record));
    return true;
}

WrittenMaterial MaterialLibrary::WriteMaterial(std::string_view key, bool singleSided,
                                               IdSet const& materialIds)
{
    ComposedKey const composed = ComposeMaterialKey(key, materialIds);
    UTF8String const writtenKey = KeyWithSidedness(composed.text, singleSided);
    // Returning here keeps the textures, the name and the appearance from being added a second
    // time.
    if (std::optional<WrittenMaterial> const written = FindWritten(writtenKey))
        return *written;

    // The name must be made before WriteNext, as its test prefix reads the index that this
    // material is about to get.
    MaterialName const& name = MakeUniqueMaterialName(key, singleSided, composed);
    RenderStyleMaterial const* const style = FindIn(renderStyles_, key);
    if (style) {
        for (TextureFile const& file : textures_.FilesOf(*style))
            stream_.addTexture(file.path.View(), file.name.View());
    }
    if (!name.propertyText.IsEmpty())
        KeepAppearance(writtenKey, name.propertyText);
    return WriteNext(writtenKey, MaterialJsonOf(style, singleSided, name.displayName));
}

WrittenMaterial MaterialLibrary::GetMaterialIndex(IdSet const& materialIds, IPolygonMesh const& mesh)
{
    UTF8String const& firstId = materialIds.First();
    // If the first id is neither a written key nor a style, the default colour becomes the base
    // and the first id may itself be a decal. Ids 7 and 9 give the key "7_9" when 7 is a style,
    // and "DefaultColor_7_9" otherwise. The list must not be empty.
    bool const startsWithStyle = indices_.contains(firstId) || renderStyles_.contains(firstId);
    WrittenMaterial const material =
        WriteMaterial(startsWithStyle ? firstId.View() : kDefaultColorKey, mesh.IsSingleSided(), materialIds);

    std::map<IdSet, std::uint32_t> const uvSets = TextureSetsByStyles(mesh);
    // Starts behind the id that serves as the base. An id without a stored texture adds no decal,
    // though it is still part of the key.
    for (std::size_t i = startsWithStyle ? 1 : 0; i < materialIds.Size(); ++i) {
        RenderStyleMaterial const* const texture = FindIn(decalTextures_, materialIds.At(i));
        for (auto const& [styleIds, uvSet] : uvSets) {
            // A texture gets one decal for each distinct style list that names it. With sets
            // styled {7}, {9} and {9}, texture 9 is written for set 1 only.
            if (texture && styleIds.Contains(materialIds.At(i)))
                WriteDecal(material.index, *texture, uvSet);
        }
    }
    return material;
}

std::uint32_t MaterialLibrary::GetTransparentMaterialIndex(std::string_view key)
{
    // The material is written on the first request for the key, and later requests get the same
    // index.
    if (std::optional<WrittenMaterial> const written = FindWritten(key))
        return written->index;
    return WriteBuiltIn(key, TransparentMaterial(), kTransparentMaterialText).index;
}

pdb::Id MaterialLibrary::AppearanceValueOf(std::string_view key)
{
    if (pdb::Id const* const known = FindIn(appearanceValues_, key))
        return *known;
    // No material is written here. The name is cached, and WriteMaterial picks it up if the
    // double-sided material with this key is written later.
    MaterialName const& name = MakeUniqueMaterialName(key, false, {.text = key});
    return KeepAppearance(key, name.propertyText);
}

WrittenMaterial MaterialLibrary::WriteBuiltIn(std::string_view key, SimpleMaterial material,
                                              UTF8String const& text)
{
    // The style is kept first: making the JSON clears the transparent flag.
    renderStyles_.try_emplace(key, RenderStyleMaterial{.material = material});
    // This must come before WriteNext, which advances the counter that the test prefix shows.
    KeepAppearance(key, WithTestPrefix(text));

    PackageString json;
    MaterialUtil::ToOpaqueJSON(material, json);
    return WriteNext(key, json);
}

WrittenMaterial MaterialLibrary::WriteNext(std::string_view writtenKey, PackageString const& json)
{
    std::uint32_t const index = nextMaterialIndex_++;
    // The index as decimal text is the material's name in the stream, and WriteDecal uses the same
    // text to reach it.
    stream_.writeSingleMaterial(json, std::to_string(index));
    // The key returned is that of the map's entry, not the argument, which may be a local string
    // of the caller.
    return {indices_.try_emplace(writtenKey, index).first->first, index};
}

std::optional<WrittenMaterial> MaterialLibrary::FindWritten(std::string_view writtenKey) const
{
    auto const found = indices_.find(writtenKey);
    if (found == indices_.end())
        return std::nullopt;
    return WrittenMaterial{found->first, found->second};
}

void MaterialLibrary::WriteDecal(std::uint32_t index, RenderStyleMaterial const& texture, std::uint32_t uvSet)
{
    PackageString json;
    MaterialUtil::MaterialWithUVJSON(texture.material, uvSet, json);
    stream_.addTexture(texture.texturePath.View(), texture.material.getName());
    if (!stream_.addDecal(std::to_string(index), json))
        AssertionHook();
}

MaterialLibrary::ComposedKey MaterialLibrary::ComposeMaterialKey(std::string_view key,
                                                                 IdSet const& materialIds) const
{
    ComposedKey composed{.text = key};
    for (UTF8String const& id : materialIds) {
        // The base key already opens the text, so its own id is not repeated.
        if (id == key)
            continue;
        composed.text += "_";
        composed.text += id;
        // Only ids with a stored texture add to the name. The others show up in the key alone.
        if (RenderStyleMaterial const* const texture = FindIn(decalTextures_, id))
            composed.textureNames.AddWithoutUniquenessCheck(texture->material.getName().str());
    }
    return composed;
}

MaterialLibrary::MaterialName const&
MaterialLibrary::MakeUniqueMaterialName(std::string_view key, bool singleSided, ComposedKey const& composed)
{
    // A name is cached under the written key of the material's other sidedness.
    UTF8String twinKey = KeyWithSidedness(composed.text, !singleSided);
    // Found when the same key and sidedness have been named before, for instance by
    // AppearanceValueOf.
    if (MaterialName const* const known = FindIn(names_, twinKey))
        return *known;

    RenderStyleMaterial const* const style = FindIn(renderStyles_, key);
    // A style gives its label joined with the texture names; without one, the composed key itself
    // is the text.
    UTF8String const text =
        style ? ExporterUtil::JoinIds(style->label, composed.textureNames) : composed.text;
    // If "12" has been written double-sided, the single-sided request has the twin key "12" and
    // asks for the label with " (1)". The generator still settles clashes between different styles
    // with equal labels.
    UTF8String const wanted = indices_.contains(twinKey) ? text + " (1)" : text;
    UTF8String const unique = ToUTF8(materialNameGenerator_.MakeUniqueName(ToUTF16(wanted)));
    return names_.emplace(std::move(twinKey), MaterialName{text, WithTestPrefix(unique)}).first->second;
}

UTF8String MaterialLibrary::WithTestPrefix(UTF8String const& text) const
{
    // The prefix is the next index to be given out: "Steel" becomes "4::Steel" when that is 4.
    return WantTestNames() ? UTF8String(std::to_string(nextMaterialIndex_)) + "::" + text : text;
}

pdb::Id MaterialLibrary::KeepAppearance(std::string_view key, UTF8String const& text)
{
    // Plain assignment, so a later text for the same key replaces the earlier value.
    return appearanceValues_[key] = ExporterUtil::GetOrAddTextValue(table_, text);
}

} // namespace QMX
