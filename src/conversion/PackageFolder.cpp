/*
 * Gives each package a numbered folder below the conversion folder. The constructor takes a
 * number, builds the path, checks the parent and then creates the folder; a failure at either of
 * the last two steps is thrown as a `GeneralException`. After the package is closed,
 * `AnnounceFinished` may print a line about it.
 */
#include "conversion/PackageFolder.h"

#include "conversion/ConsumerContext.h"
#include "conversion/OutputPaths.h"
#include "host/Assertion.h"
#include "host/Exceptions.h"
#include "host/System.h"
#include "qmx_kpx_consumer/ProgressNotificationUtil.h"

#include <boost/filesystem/operations.hpp>

#include <string>

namespace QMX {
namespace {

using boost::filesystem::path;

/// Why the system cannot find `folder`.
std::string MissingParent(UTF16String const& folder)
{
    std::string const named = ToUTF8(folder).Str();
    boost::system::error_code error;
    // Called only for the error that it leaves behind. If it leaves none, the fixed text below
    // serves as the reason.
    status(path(named), error);
    return "The output folder cannot be found: " + named + " (" +
           (error ? error.message() : std::string("No such file or directory")) + ")";
}

/// Why `folder` could not be made, or empty when it exists now.
std::string FindOrCreateFolder(UTF16String const& folder)
{
    path const place(ToUTF8(folder).Str());
    boost::system::error_code error;
    if (exists(status(place, error)))
        return {};
    // Creates a single level only, which is why the constructor checks the parent first.
    if (create_directory(place, error))
        return {};
    return "The package folder cannot be created: " + place.string() + " (" + error.message() + ")";
}

[[noreturn]] void ThrowNoFolder(std::string const& problem)
{
    AssertionHook();
    GeneralException exception{UTF8String(problem)};
    // With this role, `KPXEventUtil` treats the exception as fatal and writes it to the manifest.
    exception.SetReporter(ComponentRoleEnum::Consumer);
    throw exception;
}

} // namespace

PackageFolder::PackageFolder(ConsumerContext& context) : options_(context.options)
{
    std::uint64_t const number = context.nextSheetIndex;
    // Advanced before anything can fail, so a number is used up even if its folder cannot be made.
    // If 3 fails, the next package gets 4.
    ++context.nextSheetIndex;
    indexText_ = ToUTF16(std::to_string(number));

    UTF16String const parent = OutputPaths::ConversionFolder(context.outputFolder, context.subFolder);
    // Output folder "out", sub-folder "a" and number 1 give "out/a/1/".
    path_ = parent + indexText_ + u"/";
    if (!IOUtil::IsFileExisted(parent))
        ThrowNoFolder(MissingParent(parent));
    if (std::string const problem = FindOrCreateFolder(path_); !problem.empty())
        ThrowNoFolder(problem);
}

void PackageFolder::AnnounceFinished() const noexcept
{
    try {
        // Without options, nothing is printed.
        if (options_ != nullptr && options_->WantWorkerProgressMessage())
            ProgressNotificationUtil::SendNewFolderAvailableMesasge(ToUTF8(path_));
    } catch (std::exception const&) {
        // The package is none the worse for a line that could not be printed.
        AssertionHook();
    }
}

} // namespace QMX
