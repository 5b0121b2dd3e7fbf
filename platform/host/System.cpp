/*
 * Looks up and removes files, reads environment variables, switches the thread's C locale and
 * names the product. The file functions pass their paths through NativePath and use the error_code
 * overloads, so a file system error reads as false instead of throwing.
 */
#include "host/System.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace QMX {
namespace {

namespace fs = std::filesystem;

/// The C library would cut a path at its first NUL and find some other file.
fs::path NativePath(std::string_view path)
{
    return path.find('\0') == std::string_view::npos ? path : std::string_view();
}

locale_t NewLocale(UTF8String const& name)
{
    locale_t const named = name.IsEmpty() ? nullptr : newlocale(LC_ALL_MASK, name.CStr(), nullptr);
    return named ? named : newlocale(LC_ALL_MASK, "C", nullptr);
}

} // namespace

bool IOUtil::IsFileExisted(std::string_view path)
{
    std::error_code ignored;
    return fs::exists(NativePath(path), ignored);
}

bool IOUtil::IsFileExisted(std::u16string_view path)
{
    return IsFileExisted(ToUTF8(path));
}

bool IOUtil::IsPathExisted(std::string_view path)
{
    std::error_code ignored;
    return fs::is_directory(NativePath(path), ignored);
}

bool IOUtil::RemoveFile(std::string_view path)
{
    std::error_code ignored;
    // The folder test comes first because fs::remove would also delete an empty folder.
    return !IsPathExisted(path) && fs::remove(NativePath(path), ignored);
}

bool IOUtil::RemoveFile(std::u16string_view path)
{
    return RemoveFile(ToUTF8(path));
}

int SafeString::getenv_sf(std::span<char> buffer, char const* name)
{
    char const* const found = std::getenv(name);
    std::string_view const value = found ? found : "";
    // The terminator needs a place too: a buffer of 80 takes at most 79 characters. On ERANGE the
    // buffer is left as it was.
    if (value.size() >= buffer.size())
        return ERANGE;
    buffer[value.copy(buffer.data(), value.size())] = '\0';
    return 0;
}

LocaleHelper::LocaleHelper(UTF8String const& localeName)
    : locale_(NewLocale(localeName)), previous_(uselocale(locale_))
{}

LocaleHelper::~LocaleHelper()
{
    // The earlier locale has to be back in use before this one is freed. Nested helpers must
    // therefore end in reverse order, on the thread that made them.
    uselocale(previous_);
    if (locale_)
        freelocale(locale_);
}

UTF8String Version::CompanyName()
{
    return "Zantrell";
}

UTF8String Version::ProductName()
{
    return "QMX";
}

UTF8String Version::BuildId()
{
    return "1.0.0";
}

} // namespace QMX
