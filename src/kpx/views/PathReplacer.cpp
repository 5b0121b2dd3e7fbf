#include "kpx/views/PathReplacer.h"

#include "host/StringUtil.h"

namespace QMX {
namespace {

/// From the bracket at `open` to the next bracket, or else to the end of the text.
std::string_view UpToNextBracket(std::string_view text, std::size_t open)
{
    std::size_t const next = text.find_first_of("[]", open + 1);
    return text.substr(open, next == std::string_view::npos ? next : next - open + 1);
}

bool IsFlatArray(std::string_view path)
{
    return path.starts_with('[') && path.ends_with(']') && UpToNextBracket(path, 0) == path;
}

} // namespace

void PathReplacer::Replace(UTF8String const& path, UTF8String const& replacement)
{
    if (IsFlatArray(path)) {
        pending_.try_emplace(path, replacement);
        return;
    }
    ReplacePending();
    StringUtil::Replace(text_, path, replacement);
}

UTF8String PathReplacer::Finish() &&
{
    ReplacePending();
    return std::move(text_);
}

void PathReplacer::ReplacePending()
{
    if (pending_.empty())
        return;

    std::string_view const text = text_;
    UTF8String result;
    std::size_t copied = 0;
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        std::string_view const candidate = UpToNextBracket(text, open);
        if (UTF8String const* const replacement = FindIn(pending_, candidate)) {
            result += text.substr(copied, open - copied);
            result += *replacement;
            copied = open + candidate.size();
        }
    }
    result += text.substr(copied);
    text_ = std::move(result);
    pending_.clear();
}

} // namespace QMX
