#include "conversion/PackageFolder.h"

#include "conversion/ConsumerContext.h"
#include "conversion/OutputPaths.h"
#include "host/Assertion.h"
#include "host/Exceptions.h"
#include "host/System.h"
#include "qmx_kpx_consumer/ProgressNotificationUtil.h"

#include <boost/filesystem/operations.hpp>

namespace QMX {
namespace {

bool FindOrCreateFolder(UTF16String const& folder)
{
    boost::filesystem::path const path(ToUTF8(folder).Str());
    boost::system::error_code error;
    if (exists(status(path, error)))
        return true;
    return create_directory(path, error);
}

[[noreturn]] void ThrowNoFolder()
{
    AssertionHook();
    GeneralException exception;
    exception.SetReporter(ComponentRoleEnum::Consumer);
    throw exception;
}

} // namespace

PackageFolder::PackageFolder(ConsumerContext& context) : options_(context.options)
{
    std::uint64_t const number = context.nextSheetIndex;
    ++context.nextSheetIndex;
    indexText_ = ToUTF16(std::to_string(number));

    UTF16String const parent = OutputPaths::ConversionFolder(context.outputFolder, context.subFolder);
    path_ = parent + indexText_ + u"/";
    if (!IOUtil::IsFileExisted(parent))
        ThrowNoFolder();
    if (!FindOrCreateFolder(path_))
        ThrowNoFolder();
}

void PackageFolder::AnnounceFinished() const noexcept
{
    try {
        if (options_ != nullptr && options_->WantWorkerProgressMessage())
            ProgressNotificationUtil::SendNewFolderAvailableMesasge(ToUTF8(path_));
    } catch (std::exception const&) {
        // The package is none the worse for a line that could not be printed.
        AssertionHook();
    }
}

} // namespace QMX
