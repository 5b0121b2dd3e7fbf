// Textures, styles and materials.

#include "extension_data/Materials.h"
#include "hostile/Sandbox.h"
#include "hostile/Traits.h"

namespace fuzz {
namespace {

using namespace QMX;
using ReadyMaterial = TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData;

// From well-formed materials through members of the wrong type, such as a number where an object
// belongs, to text that is no JSON at all, such as an unclosed bracket.
constexpr char const* kMaterialTexts[] = {
    R"({"materials":{"m":{"properties":{"booleans":{"generic_backface_cull":true}}}}})",
    R"({"materials":{"m":{"properties":{"booleans":7}},"n":[]}})",
    R"({"materials":{"m":{"properties":{}}}})",
    R"({"form":"SimpleMaterial","colors":7,"scalars":{"opacity":1e308},"flags":[]})",
    R"({"form":"SimpleMaterial"})",
    R"({"materials":[1]})",
    "[",
    ""};

void AddTexture(Draft& draft)
{
    Choices& in = draft.in;
    source::TextureFacts facts;
    in.Fill(facts.scale, facts.offset, facts.rotation, facts.uRepeat, facts.vRepeat, facts.opacity,
            facts.source);
    // Fill does not touch the path, so it is set only here; when Hostile() answers true it keeps
    // its default.
    if (!in.Hostile())
        facts.path = ToUTF16(draft.sandbox.AnyTexturePath(in));
    if (in.OneIn(2))
        Described(draft, draft.design.AddDecal(draft.ids.New(Kind::Texture), facts));
    else
        Described(draft, draft.design.AddTexture(draft.ids.New(Kind::Texture), facts));
}

ReadyMaterial AnyReadyMaterial(Draft& draft)
{
    Choices& in = draft.in;
    // Braces evaluate from left to right, where the arguments of a call may not, so the same input
    // draws the same text and files under every compiler.
    return {{in.OneFrom(kMaterialTexts), in.UpTo(2, [&] {
                 return ReadyMaterial::FileReference{Sandbox::AnyTextureName(in),
                                                     draft.sandbox.AnyTexturePath(in), in.Any<bool>()};
             })}};
}

void AddStyle(Draft& draft)
{
    Choices& in = draft.in;
    auto const anyTexture = [&] { return draft.ids.Earlier(Kind::Texture); };
    // Each texture is optional and asked for separately, so a style can have a bump texture
    // without a diffuse one.
    source::StyleFacts facts{.diffuseTextureId = in.Maybe(anyTexture), .bumpTextureId = in.Maybe(anyTexture)};
    in.Fill(facts.diffuse, facts.ambient, facts.emissive, facts.specular, facts.opacity);
    source::Style& style = Described(draft, draft.design.AddStyle(draft.ids.New(Kind::Style), facts));
    if (in.OneIn(4))
        Attach(in, style, AnyReadyMaterial(draft));
}

source::MaterialLayerFacts AnyLayer(Draft& draft)
{
    // The material id is optional too, and comes from Ahead, where a style takes its textures from
    // Earlier.
    source::MaterialLayerFacts layer{.materialId =
                                         draft.in.Maybe([&] { return draft.ids.Ahead(Kind::Material); })};
    draft.in.Fill(layer.name, layer.thickness, layer.unit, layer.description, layer.offsetDirection,
                  layer.startOffset, layer.endOffset, layer.ventilated, layer.priority, layer.category);
    return layer;
}

source::LayerSetFacts AnyLayerSet(Draft& draft)
{
    // The total thickness is drawn on its own, not summed from the layers, so the two need not
    // agree.
    source::LayerSetFacts set{.layers = draft.in.UpTo(3, [&] { return AnyLayer(draft); })};
    draft.in.Fill(set.name, set.totalThickness, set.unit, set.description);
    return set;
}

source::MaterialSetFacts AnyMaterialSet(Draft& draft)
{
    source::MaterialSetFacts set{.materialIds = draft.ids.SomeAhead(3, {Kind::Material})};
    draft.in.Fill(set.name, set.description);
    return set;
}

void AddMaterial(Draft& draft)
{
    source::Material& material = Styled(draft, draft.design.AddMaterial(draft.ids.New(Kind::Material)));
    // Below(6) gives 0 to 5. The first four values pick one structure each, while 4 and 5 both end
    // in the plain description. Profile and piece sets take the same facts and differ only in the
    // call.
    switch (draft.in.Below(6)) {
    case 0: material.AsLayer(AnyLayer(draft)); break;
    case 1: material.AsLayerSet(AnyLayerSet(draft)); break;
    case 2: material.AsProfileSet(AnyMaterialSet(draft)); break;
    case 3: material.AsPieceSet(AnyMaterialSet(draft)); break;
    default: material.Described(draft.in.Any<UTF8String>());
    }
}

} // namespace

void AddAppearances(Draft& draft)
{
    // Textures come first because AddStyle picks among earlier ones. There may be none, while at
    // least one style and one material are asked for.
    draft.Repeat(0, 3, AddTexture);
    draft.Repeat(1, 4, AddStyle);
    draft.Repeat(1, 4, AddMaterial);
}

} // namespace fuzz
