/*
 * Picks the file exceptions out of a snapshot of the log by their dynamic type and returns copies
 * in log order.
 */
#include "source/Listening.h"

namespace source {

std::vector<QMX::FileException> EventLog::FileExceptions() const
{
    std::vector<QMX::FileException> found;
    for (QMX::ExceptionEvent const& event : Exceptions())
        if (auto const* const exception = dynamic_cast<QMX::FileException const*>(event.ExceptionObject()))
            found.push_back(*exception);
    return found;
}

} // namespace source
