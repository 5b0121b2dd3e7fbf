#pragma once

#include "toolkit/RenderStyleMaterial.h"

#include <optional>
#include <vector>

namespace QMX {

class FailureReporter;
class KPXConsumerOptions;

struct TextureFile {
    UTF8String path;
    /// What the material's JSON calls it.
    UTF8String name;
};

/// Finds the files of a style's textures: where the style says, else in the folders that the options name.
class TextureLocator {
public:
    TextureLocator(KPXConsumerOptions const& options, FailureReporter const& failures)
        : options_(options), failures_(failures)
    {}

    /// A file reference that leads to no file is left out, with a warning to the host.
    std::vector<TextureFile> FilesOf(RenderStyleMaterial const& style);

private:
    using FileReference = TrobelExtensionData::Trobel2JSONExtensionData::FileReference;

    std::optional<UTF8String> Locate(FileReference const& reference);
    std::optional<UTF8String> FindInLibraries(UTF8String const& name);
    std::optional<UTF8String> FindInLibrary(std::size_t library, UTF8String const& name) const;
    void ReportMissing(UTF8String const& path) const;

    KPXConsumerOptions const& options_;
    FailureReporter const& failures_;
    /// Where the last texture was found, and so where the next is looked for first.
    std::size_t lastLibraryIndex_ = 0;
};

} // namespace QMX
