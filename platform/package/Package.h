#pragma once

#include "package/AssetEntry.h"
#include "package/CameraDefinitionWriterStream.h"
#include "package/GeometryWriterStream.h"
#include "package/InstanceTreeWriterStream.h"
#include "package/MaterialWriterStream.h"
#include "package/Metadata.h"
#include "package/OverrideSetWriterStream.h"
#include "package/Types.h"
#include "package/ViewpointTreeWriterStream.h"
#include "package/ViewpointWriterStream.h"

#include <memory>

namespace zantrell::nimbrel::package {

class ReadFileMap;

/// Writes a scene as a glTF 2.0 document with its pack files and textures; docs/formats.md has the layout.
/// The streams live as long as the package, and may be used also when it could not be opened.
class Package {
public:
    enum class CompressionLevel { Default = 6 };

    /// The files go into the folder of `fileName`, which must exist. Packages are never read, so there is no
    /// map of files to read from.
    explicit Package(UTF8String const& fileName, ReadFileMap const* readFiles = nullptr);
    /// Does not close: a package that was not closed has no document.
    ~Package();
    Package(Package const&) = delete;
    Package& operator=(Package const&) = delete;

    /// Removes the document and pack files of an earlier package; without `overwrite` such a document is a
    /// failure. A further call keeps what has been written. Viewers read glTF uncompressed, at any level.
    [[nodiscard]] bool openForWrite(bool overwrite, CompressionLevel level);

    /// Writes the document. True only when it and every file that it lists are whole. A further call gives
    /// the same answer.
    [[nodiscard]] bool close();

    /// The path of the first file that could not be written or is listed and missing; empty when none.
    UTF8String const& getFailedFileName() const;

    /// The path that the package was made on.
    UTF8String const& getFileName() const;
    /// The name of the glTF document within the package's folder.
    UTF8String getDocumentName() const;

    GeometryWriterStream& getGeometryWriterStream();
    MaterialWriterStream& getMaterialWriterStream();
    InstanceTreeWriterStream& getInstanceTreeWriterStream();
    CameraDefinitionWriterStream& getCameraDefinitionWriterStream();
    ViewpointWriterStream& getViewpointWriterStream();
    ViewpointTreeWriterStream& getViewpointTreeWriterStream();
    OverrideSetWriterStream& getOverrideSetWriterStream();
    Metadata& getMetadata();

    /// Lists a file, which must exist when the package closes, in place of an earlier entry of the same id.
    /// A shared asset is one that other packages may use as well.
    void addAssetEntry(AssetEntry const& entry, bool shared);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zantrell::nimbrel::package
