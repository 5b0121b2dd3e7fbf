#pragma once

#include "host/Exceptions.h"

namespace QMX {

struct ConsumerContext;

/// Tells the host and the manifest what went wrong with one package. An exporter owns one and lends it out.
///
/// A report is posted to the event manager, if there is one, and also handed straight to the manifest writer:
/// the manifest must not say "success" just because the host had its listener detached. It lists a message
/// once, however often it arrives. Nothing here throws, so destructors may report.
class FailureReporter {
public:
    explicit FailureReporter(ConsumerContext const& context) : context_(context) {}
    FailureReporter(FailureReporter const&) = delete;
    FailureReporter& operator=(FailureReporter const&) = delete;

    void ReportFileException(FileErrorCodeEnum code, std::u16string_view fileName) const noexcept;

    /// A file could not be written whole. This fails the conversion.
    void ReportWriteFailure(std::u16string_view path) const noexcept;
    void ReportWriteFailure(std::string_view path) const noexcept;

    /// The source is malformed, which fails the conversion. Only the first call reports.
    void ReportCorruptSource() noexcept;

private:
    ConsumerContext const& context_;
    bool reportedCorruptSource_ = false;
};

} // namespace QMX
