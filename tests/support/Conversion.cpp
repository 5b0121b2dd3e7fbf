/*
 * Streams a design through a consumer that lives only inside the `try` block, then stores the
 * logged events and passes on whatever was thrown. The manifest is parsed on first request and
 * kept until the next run resets it.
 */
#include "support/Conversion.h"

#include "qmx_kpx_consumer/KPXConsumer.h"
#include "source/Listening.h"

#include <exception>

namespace support {

void Conversion::Run(source::Design& design)
{
    Run(design, source::Driver(design));
}

void Conversion::Run(source::Design& design, source::Driver const& driver)
{
    manifest_.reset();
    source::EventLog const log(design.Events());

    std::exception_ptr thrown;
    try {
        QMX::KPXConsumer consumer(QMX::ToUTF16(outputFolder.string()), QMX::ToUTF16(subFolder),
                                  QMX::ToUTF16(sourcePath), &options);
        driver.Run(consumer, host);
    } catch (...) {
        thrown = std::current_exception();
    }

    // Read after the consumer is gone, as its destructor may post too.
    events_ = {log.Exceptions(), log.FileExceptions(), log.Warnings()};
    if (thrown)
        std::rethrow_exception(thrown);
}

Manifest const& Conversion::ReadManifest() const
{
    if (!manifest_)
        manifest_.emplace(Folder());
    return *manifest_;
}

} // namespace support
