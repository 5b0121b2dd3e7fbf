/*
 * Opens a scene's package and property database together and finishes them in two steps.
 * FinishPropertyDatabase has to run before Close, because it adds the database files to the
 * package as assets. Problems in either step go to the failure reporter instead of being thrown
 * from here.
 */
#include "kpx/ScenePackage.h"

#include "conversion/FailureReporter.h"
#include "conversion/PackageFolder.h"
#include "host/Assertion.h"
#include "host/StringUtil.h"
#include "toolkit/Paths.h"

namespace QMX {
namespace {

constexpr std::uint64_t kMaxPackFileBytes = 524288;

UTF16String FileNameOf(UTF16String path)
{
    // The slashes are unified first so that the name is found in either style: D:\in\part.x gives
    // part.x. The path is taken by value, so the caller's text is not altered.
    ExporterUtil::ToForwardSlashes(path);
    return StringUtil::ExtractFileName(path);
}

} // namespace

ScenePackage::ScenePackage(PackageFolder const& folder, UTF16String sourcePath,
                           FailureReporter const& failures)
    : ScenePackage(folder.PathOf(FileNameOf(std::move(sourcePath))), failures)
{
    if (!package_.openForWrite(/*overwrite=*/true, Package::CompressionLevel::Default))
        AssertionHook();
    package_.getGeometryWriterStream().setMaxPackFileSize(kMaxPackFileBytes);
    properties_.emplace(ToUTF8(folder.OutputFolder()), ToUTF8(kPropertyDbFileName));
}

ScenePackage::ScenePackage(UTF16String const& path, FailureReporter const& failures)
    : failures_(failures), path_(path), package_(ToUTF8(path).View())
{}

void ScenePackage::FinishPropertyDatabase()
{
    PropertyStoreResult const result = properties_->Finish();
    if (result.failedPath)
        failures_.ReportWriteFailure(*result.failedPath);
    // The files in the result are listed even when another one failed and was reported above.
    AddPropertyDatabaseFiles(result.files);
}

void ScenePackage::AddPropertyDatabaseFiles(std::vector<PropertyFile> const& files)
{
    for (PropertyFile const& file : files) {
        std::string_view const name = file.fileName;
        package_.addAssetEntry({name, name, name, file.resourceType.View(), 0, 0, ""}, /*shared=*/true);
    }
}

void ScenePackage::Close()
{
    // The tree is written only now, because its nodes may change until the package closes.
    package_.getInstanceTreeWriterStream().writeInstanceTree(*treeRoot_);
    if (package_.close())
        return;
    AssertionHook();
    failures_.ReportWriteFailure(package_.getFailedFileName().str());
}

} // namespace QMX
