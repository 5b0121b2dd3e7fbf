/*
 * Finds the files behind a style's textures. Each reference is tried at its full path first; after
 * that a user texture is looked for in the input folder and any other in the standard libraries. A
 * reference that fails is reported and left out, so the result can be shorter than the style's
 * list. The library of the last hit is remembered between calls and tried first, as neighbouring
 * textures often share one.
 */
#include "kpx/materials/TextureLocator.h"

#include "conversion/FailureReporter.h"
#include "conversion/ReadOnly.h"
#include "host/StringUtil.h"
#include "host/System.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

#include <algorithm>

namespace QMX {

namespace {

UTF8String FileNameOf(UTF8String const& path)
{
    return ToUTF8(StringUtil::ExtractFileName(ToUTF16(path)));
}

bool ClimbsOut(std::string_view path, std::string_view separators)
{
    // Depth counts the folders below the start, and the walk ends once it turns negative. "a/../b"
    // goes 1, 0, 1 and stays inside; "a/../../b" goes 1, 0, -1 and climbs out, although it ends in
    // a folder again.
    int depth = 0;
    for (std::size_t begin = 0; begin < path.size() && depth >= 0;) {
        // For the last part find_first_of gives npos, which min cuts to the length; begin then
        // lands past the end and the loop stops.
        std::size_t const end = std::min(path.find_first_of(separators, begin), path.size());
        std::string_view const folder = path.substr(begin, end - begin);
        if (folder == "..")
            --depth;
        else if (!folder.empty() && folder != ".")
            ++depth;
        begin = end + 1;
    }
    return depth < 0;
}

/// The name comes from the design. It must stay inside whether or not a backslash separates folders.
bool StaysInsideFolder(std::string_view name)
{
    // Neither test covers the other. "a\..\..\b" is one harmless name if only slashes separate,
    // but climbs out if backslashes do too. "x\y/../../b" is the reverse: it climbs out only where
    // "x\y" counts as a single folder.
    return !ClimbsOut(name, "/") && !ClimbsOut(name, "/\\");
}

} // namespace

std::vector<TextureFile> TextureLocator::FilesOf(RenderStyleMaterial const& style)
{
    std::vector<TextureFile> files;
    for (FileReference const& reference : style.fileReferences) {
        if (std::optional<UTF8String> path = Locate(reference))
            files.push_back({std::move(*path), reference.name});
    }
    // Unlike a reference, a texture path that leads to no file is dropped without a report.
    if (!style.texturePath.IsEmpty() && IOUtil::IsFileExisted(style.texturePath))
        files.push_back({style.texturePath, FileNameOf(style.texturePath)});
    return files;
}

std::optional<UTF8String> TextureLocator::Locate(FileReference const& reference)
{
    if (IOUtil::IsFileExisted(reference.fullPath))
        return reference.fullPath;

    if (reference.isUserTexture) {
        // Only the file name is kept, so the folders of the full path play no part here. The
        // libraries are not tried for a user texture.
        UTF8String const candidate =
            ReadOnly::TextureFileInputPath(options_) + FileNameOf(reference.fullPath);
        if (IOUtil::IsFileExisted(candidate))
            return candidate;
        ReportMissing(candidate);
        return std::nullopt;
    }

    std::optional<UTF8String> path = FindInLibraries(reference.name);
    if (!path)
        ReportMissing(reference.fullPath);
    return path;
}

std::optional<UTF8String> TextureLocator::FindInLibraries(UTF8String const& name)
{
    std::size_t const libraries = options_.NumStandardMaterialLibraries();
    // Must come before the first lookup: the remembered index starts at 0, which is no valid
    // library when there are none.
    if (libraries == 0 || !StaysInsideFolder(name))
        return std::nullopt;

    // If several libraries hold the name, the one that served last wins, not the one with the
    // lowest index.
    if (std::optional<UTF8String> path = FindInLibrary(lastLibraryIndex_, name))
        return path;
    for (std::size_t library = 0; library < libraries; ++library) {
        if (library == lastLibraryIndex_)
            continue;
        if (std::optional<UTF8String> path = FindInLibrary(library, name)) {
            lastLibraryIndex_ = library;
            return path;
        }
    }
    return std::nullopt;
}

std::optional<UTF8String> TextureLocator::FindInLibrary(std::size_t library, UTF8String const& name) const
{
    UTF8String path = options_.StandardMaterialLibrary(library) + name;
    return IOUtil::IsFileExisted(path) ? std::optional(std::move(path)) : std::nullopt;
}

void TextureLocator::ReportMissing(UTF8String const& path) const
{
    failures_.ReportFileException(FileErrorCodeEnum::NotFound, ToUTF16(path));
}

} // namespace QMX
