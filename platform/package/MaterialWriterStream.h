#pragma once

#include "package/Types.h"

namespace zantrell::nimbrel::package {

class MaterialStore;

class MaterialWriterStream {
public:
    explicit MaterialWriterStream(MaterialStore& store) : store_(store) {}

    /// Copies the file into the package, once however often it is added, and hands it to the next material or
    /// decal that is written, whose JSON may refer to it by `name`. False when the file cannot be read or the
    /// copy cannot be written; only the latter makes the package fail.
    bool addTexture(UTF8String const& path, UTF8String const& name);

    /// JSON that `SimpleMaterial::toJSON` did not make gives a plain material. False when the name is taken.
    bool writeSingleMaterial(UTF8String const& json, UTF8String const& name);

    /// An exact repeat is dropped. False when no material of that name has been written.
    bool addDecal(UTF8String const& materialName, UTF8String const& json);

private:
    MaterialStore& store_;
};

} // namespace zantrell::nimbrel::package
