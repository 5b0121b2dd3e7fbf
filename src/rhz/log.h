#pragma once

#include <cstddef>

namespace rhz {

/// Prints to standard error, and adds neither a prefix nor a line end. For the writing side: what is printed
/// about something read goes through `reader_log`.
[[gnu::format(printf, 1, 2)]] void log_message(char const* format, ...);

} // namespace rhz
