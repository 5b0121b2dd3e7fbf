/*
 * Joins folder names for the manifest and the packages. With sub-folder "a" and package "1",
 * "C:\out" leads to "C:/out/a/", and the resource path is "a/1/".
 */
#include "conversion/OutputPaths.h"

#include "toolkit/Paths.h"

namespace QMX::OutputPaths {
namespace {

UTF16String SubFolderPrefix(UTF16String const& subFolder)
{
    // An empty sub-folder gets no "/", which would otherwise double the separator or make the
    // relative path absolute.
    return subFolder.IsEmpty() ? subFolder : subFolder + u"/";
}

} // namespace

UTF16String ConversionFolder(UTF16String const& outputFolder, UTF16String const& subFolder)
{
    UTF16String base = ExporterUtil::EnsureTrailingSlash(outputFolder);
    ExporterUtil::ToForwardSlashes(base);
    return base + SubFolderPrefix(subFolder);
}

UTF16String ResourcePath(UTF16String const& subFolder, UTF16String const& packageFolder)
{
    return SubFolderPrefix(subFolder) + packageFolder + u"/";
}

} // namespace QMX::OutputPaths
