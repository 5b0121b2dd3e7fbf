#pragma once

#include "kpx/materials/MaterialKeys.h"
#include "kpx/materials/TextureLocator.h"

#include "host/Identifiers.h"
#include "package/MaterialWriterStream.h"
#include "pdb/Id.h"

#include <cstdint>

namespace pdb {
class PropertyTable;
}

namespace QMX {

struct ConsumerContext;
class IMaterialTexture;
class IPolygonMesh;

struct WrittenMaterial {
    /// The written key; it lives as long as the library.
    std::string_view key;
    std::uint32_t index = 0;
};

/// The materials of one package, numbered from 0 in the order in which they are first asked for.
/// The single-sided and the two-sided form of a style are two materials.
class MaterialLibrary {
public:
    /// The package must be open: the universe's default colour, if it has one, is written as material 0.
    /// The two built-in materials join the context's styles. The table may be null.
    MaterialLibrary(ConsumerContext& context, zantrell::nimbrel::package::MaterialWriterStream& stream,
                    pdb::PropertyTable* table, FailureReporter const& failures);
    MaterialLibrary(MaterialLibrary const&) = delete;
    MaterialLibrary& operator=(MaterialLibrary const&) = delete;

    /// Keeps a decal for the meshes that name it. True for that, and for a procedural texture.
    bool Consume(IMaterialTexture const& texture);
    bool HasDecalTextures() const { return !decalTextures_.empty(); }

    /// Writes the material on first use. A key that names no style gives a plain one.
    /// Further `materialIds` make it a material of its own, to which decals can be added.
    WrittenMaterial WriteMaterial(std::string_view key, bool singleSided,
                                  IdSet const& materialIds = IdSet::Empty());

    /// The material of the first id, with a decal for each texture among the ids.
    WrittenMaterial GetMaterialIndex(IdSet const& materialIds, IPolygonMesh const& mesh);

    /// The material of spaces and openings.
    std::uint32_t GetTransparentMaterialIndex(std::string_view key = kTransparentMaterialKey);

    /// The id of the value that describes the material in the property table; 0 without a table. A key that
    /// has no value yet has its names made now, as those of its two-sided material, which keeps them when it
    /// is written; its display name counts as used from then on.
    pdb::Id AppearanceValueOf(std::string_view key);

private:
    using SimpleMaterial = zantrell::nimbrel::package::SimpleMaterial;
    using PackageString = zantrell::nimbrel::package::UTF8String;

    struct ComposedKey {
        UTF8String text;
        IdSet textureNames;
    };
    struct MaterialName {
        UTF8String propertyText;
        UTF8String displayName;
    };

    WrittenMaterial WriteBuiltIn(std::string_view key, SimpleMaterial material, UTF8String const& text);
    WrittenMaterial WriteNext(std::string_view writtenKey, PackageString const& json);
    std::optional<WrittenMaterial> FindWritten(std::string_view writtenKey) const;
    void WriteDecal(std::uint32_t index, RenderStyleMaterial const& texture, std::uint32_t uvSet);

    ComposedKey ComposeMaterialKey(std::string_view key, IdSet const& materialIds) const;
    MaterialName const& MakeUniqueMaterialName(std::string_view key, bool singleSided,
                                               ComposedKey const& composed);
    UTF8String WithTestPrefix(UTF8String const& text) const;
    pdb::Id KeepAppearance(std::string_view key, UTF8String const& text);

    RenderStyleMaterialMap& renderStyles_;
    zantrell::nimbrel::package::MaterialWriterStream& stream_;
    pdb::PropertyTable* table_;
    TextureLocator textures_;

    std::uint32_t nextMaterialIndex_ = 0;
    IdMap<std::uint32_t> indices_;
    IdMap<pdb::Id> appearanceValues_;
    IdMap<MaterialName> names_;
    UniqueName materialNameGenerator_;

    /// What lies under the picture of a decal.
    SimpleMaterial defaultMaterial_;
    RenderStyleMaterialMap decalTextures_;
};

} // namespace QMX
