#pragma once

#include <cstddef>

namespace rhz {

/// Prints to standard error, and adds neither a prefix nor a line end.
[[gnu::format(printf, 1, 2)]] void log_message(char const* format, ...);

/// Prints as `log_message` does, up to a number of messages. In place of the first one beyond them it prints
/// a line that says that the rest are left out, and after that nothing.
class limited_log {
public:
    /// `left_out` is the line, and outlives this.
    limited_log(std::size_t limit, char const* left_out) : left_(limit), left_out_(left_out) {}

    [[gnu::format(printf, 2, 3)]] void print(char const* format, ...);

private:
    void tell_left_out();

    std::size_t left_;
    char const* left_out_;
    bool told_ = false;
};

} // namespace rhz
