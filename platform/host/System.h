// Files, the environment, the locale and the host's version.
#pragma once

#include "host/Strings.h"

#include <clocale>
#include <span>

namespace QMX {

namespace IOUtil {

/// Whether anything has that path, be it a file or a folder.
bool IsFileExisted(std::string_view path);
bool IsFileExisted(std::u16string_view path);

/// Whether the path names a folder.
bool IsPathExisted(std::string_view path);

/// Answers whether a file was removed. A folder is left alone.
bool RemoveFile(std::string_view path);
bool RemoveFile(std::u16string_view path);

} // namespace IOUtil

namespace SafeString {

inline constexpr std::size_t kEnvironmentBufferSize = 80;

/// Copies a variable with its terminator and answers 0; one that is not set reads as empty.
/// Answers ERANGE when it does not fit.
int getenv_sf(std::span<char> buffer, char const* name);

} // namespace SafeString

/// While it lives, the C library works in the named locale on this thread.
/// An empty or unknown name gives the "C" locale, with "." as the decimal point.
class LocaleHelper {
public:
    explicit LocaleHelper(UTF8String const& localeName);
    ~LocaleHelper();
    LocaleHelper(LocaleHelper const&) = delete;
    LocaleHelper& operator=(LocaleHelper const&) = delete;

private:
    locale_t locale_;
    locale_t previous_;
};

namespace Version {

UTF8String CompanyName();
UTF8String ProductName();
UTF8String BuildId();

} // namespace Version
} // namespace QMX
