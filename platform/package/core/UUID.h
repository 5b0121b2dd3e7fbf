#pragma once

#include "package/core/UTF8String.h"

#include <array>
#include <cstdint>

namespace zantrell::nimbrel::core {

class UUID {
public:
    static UUID nil() { return {}; }
    static UUID random();

    /// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    string::UTF8String toString() const;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace zantrell::nimbrel::core
