/*
 * Clones the final exception classes by copy construction, which keeps their derived fields.
 */
#include "host/Exceptions.h"

namespace QMX {

std::unique_ptr<Exception> GeneralException::Clone() const
{
    return std::make_unique<GeneralException>(*this);
}

std::unique_ptr<Exception> FileException::Clone() const
{
    return std::make_unique<FileException>(*this);
}

} // namespace QMX
