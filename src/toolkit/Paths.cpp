/*
 * Completes and unifies the separators of UTF-16 paths; the UTF-8 overload converts there and
 * back.
 */
#include "toolkit/Paths.h"

#include <algorithm>

namespace QMX::ExporterUtil {

UTF16String EnsureTrailingSlash(UTF16String path)
{
    // An empty path stays empty, since a lone "/" would name the root.
    if (!path.IsEmpty() && !path.EndsWith(u"/") && !path.EndsWith(u"\\"))
        path += u"/";
    return path;
}

UTF8String EnsureTrailingSlash(UTF8String const& path)
{
    return ToUTF8(EnsureTrailingSlash(ToUTF16(path)));
}

void ToForwardSlashes(UTF16String& path)
{
    std::u16string text = path.Str();
    std::replace(text.begin(), text.end(), u'\\', u'/');
    path = std::move(text);
}

} // namespace QMX::ExporterUtil
