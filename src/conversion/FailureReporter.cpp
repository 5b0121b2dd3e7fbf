/*
 * Turns a failure into a `FileException` event and delivers it to the manifest writer and the
 * event manager, whichever of them exist. The write-failure and corrupt-source calls all end in
 * `ReportFileException`, which swallows whatever a receiver throws. Only corruption is limited to
 * one report here.
 */
#include "conversion/FailureReporter.h"

#include "conversion/BubbleFileWriter.h"
#include "conversion/ConsumerContext.h"
#include "host/Assertion.h"

#include <utility>

namespace QMX {

void FailureReporter::ReportFileException(FileErrorCodeEnum code, std::u16string_view fileName) const noexcept
{
    try {
        FileException exception(code, fileName);
        exception.SetReporter(ComponentRoleEnum::Consumer);
        ExceptionEvent const event(exception);

        if (context_.bubbleFileWriter)
            context_.bubbleFileWriter->OnExceptionEvent(&event);
        if (context_.eventManager != nullptr)
            context_.eventManager->Post(event);
    } catch (...) {
        // The host's own listeners may throw anything, which is why the manifest is told first.
        AssertionHook();
    }
}

void FailureReporter::ReportWriteFailure(std::u16string_view path) const noexcept
{
    ReportFileException(FileErrorCodeEnum::WriteFailed, path);
}

void FailureReporter::ReportWriteFailure(std::string_view path) const noexcept
{
    // The view lasts for this whole statement, as does the temporary string behind it.
    ReportWriteFailure(ToUTF16(path).View());
}

void FailureReporter::ReportCorruptSource() noexcept
{
    // The flag is set before the report goes out, so a nested call would not report again.
    if (!std::exchange(reportedCorruptSource_, true))
        ReportFileException(FileErrorCodeEnum::Corrupt, context_.sourcePath);
}

} // namespace QMX
