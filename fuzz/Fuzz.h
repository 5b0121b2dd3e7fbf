// What every fuzzer shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace fuzz {

inline std::string_view AsText(std::uint8_t const* data, std::size_t size)
{
    return {reinterpret_cast<char const*>(data), size};
}

/// Makes the input a finding unless the condition holds. The stack trace names the caller.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
