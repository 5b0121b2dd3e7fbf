/*
 * Opens a package with its property database and canvas, and later closes both in the reverse
 * order. `Finish` completes the database while the package is still open, because the database
 * files are listed as assets of that package. Errors go to the failure reporter instead of ending
 * the work, so one bad file does not keep the rest from being closed.
 */
#include "sheet2d/SheetPackage.h"

#include "conversion/FailureReporter.h"
#include "host/NumericConverter.h"
#include "rhz/gzip_file.h"

namespace QMX {
namespace {

constexpr int kMajorVersion = 2;
constexpr int kMinorVersion = 16;
constexpr rhz::u32 kCanvasColor = 0xFFFFFFFF;

constexpr char kDatabaseType[] = "Zantrell.Nimbrel.PropertyDatabase";
constexpr char kDatabaseMime[] = "application/zantrell-db";
constexpr char kGzipMime[] = "application/x-gzip";

} // namespace

SheetPackage::SheetPackage(UTF8String const& folder, FailureReporter const& failures) : failures_(failures)
{
    // After a failed opening `properties_` stays empty and no canvas is begun. `Finish` then
    // returns at once, so an open package is one whose `properties_` is filled, as
    // `FinishPropertyDatabase` requires.
    if (!package_.open_for_write(folder.CStr(), true)) {
        ReportFailedFiles();
        return;
    }
    CreatePropertyDatabase();
    Graphics().header(kMajorVersion, kMinorVersion);
    Graphics().begin_canvas(kCanvasColor);
}

void SheetPackage::Finish() noexcept
{
    if (!IsOpen())
        return;
    FinishPropertyDatabase();
    properties_.reset();
    Close();
}

void SheetPackage::CreatePropertyDatabase()
{
    properties_.emplace(package_.folder(), kPropertyDatabaseFile);
}

void SheetPackage::FinishPropertyDatabase() noexcept
try {
    PropertyStoreResult const result = properties_->Finish();
    if (result.failedPath)
        failures_.ReportWriteFailure(*result.failedPath);
    // A database that is not whole is left out of the listing, while the files in the result are
    // still compressed and listed.
    if (result.databaseIsWhole)
        package_.add_asset(kPropertyDatabaseFile, kDatabaseType, kDatabaseMime, 0);
    for (PropertyFile const& file : result.files)
        CompressAndList(file);
} catch (std::exception const&) {
    failures_.ReportWriteFailure(package_.folder());
}

void SheetPackage::CompressAndList(PropertyFile const& file)
{
    rhz::u64 size = 0;
    std::string const name = rhz::gzipFile(package_.folder(), file.fileName.CStr(), &size);
    // An empty name means that compression failed. The report names the compressed file, not its
    // source.
    if (name.empty())
        failures_.ReportWriteFailure(package_.folder() + rhz::compressed_name(file.fileName.CStr()));
    else
        package_.add_asset(name.c_str(), file.resourceType.CStr(), kGzipMime,
                           NumericConverter::SizeToUInt32(size));
}

void SheetPackage::Close() noexcept
try {
    // Has to come before `close`, while the stream can still be written.
    Graphics().end_object();
    if (!package_.close())
        ReportFailedFiles();
} catch (std::exception const&) {
    failures_.ReportWriteFailure(package_.folder());
}

void SheetPackage::ReportFailedFiles() const
{
    for (std::string const& path : package_.failed_files())
        failures_.ReportWriteFailure(path);
}

} // namespace QMX
