#pragma once

namespace rhz {

/// Prints to standard error, and adds neither a prefix nor a line end.
[[gnu::format(printf, 1, 2)]] void log_message(char const* format, ...);

} // namespace rhz
