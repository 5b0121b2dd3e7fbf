#pragma once

#include <string>
#include <string_view>

namespace zantrell::nimbrel::package::gltf {

/// A relative path as a URI: every byte but ASCII letters, digits and "-._~/" is percent-encoded.
inline std::string ToUri(std::string_view path)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string uri;
    for (char const c : path) {
        auto const byte = static_cast<unsigned char>(c);
        bool const isAlphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || std::string_view("-._~/").find(c) != std::string_view::npos)
            uri += c;
        else
            uri += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return uri;
}

} // namespace zantrell::nimbrel::package::gltf
