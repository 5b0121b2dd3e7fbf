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

void limited_log::print(char const* format, ...)
{
    if (left_ == 0)
        return tell_left_out();

    --left_;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

void limited_log::tell_left_out()
{
    if (!told_)
        std::fputs(left_out_, stderr);
    told_ = true;
}

} // namespace rhz
