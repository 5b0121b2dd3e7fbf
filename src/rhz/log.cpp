/*
 * Formats a message as vfprintf does and writes it straight to standard error.
 */
#include "rhz/log.h"

#include <cstdarg>
#include <cstdio>

namespace rhz {

void log_message(char const* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

} // namespace rhz
