/*
 * Passes textures, materials and decals to the `MaterialStore` as plain strings and returns its
 * answers. The stream holds nothing but the reference, so the store must outlive it.
 */
#include "package/MaterialWriterStream.h"

#include "package/store/MaterialStore.h"

namespace zantrell::nimbrel::package {

bool MaterialWriterStream::addTexture(UTF8String const& path, UTF8String const& name)
{
    return store_.AddTexture(path.str(), name.str());
}

bool MaterialWriterStream::writeSingleMaterial(UTF8String const& json, UTF8String const& name)
{
    return store_.AddMaterial(json.str(), name.str());
}

bool MaterialWriterStream::addDecal(UTF8String const& materialName, UTF8String const& json)
{
    return store_.AddDecal(materialName.str(), json.str());
}

} // namespace zantrell::nimbrel::package
