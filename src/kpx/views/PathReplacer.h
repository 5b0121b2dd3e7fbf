#pragma once

#include "toolkit/IdMap.h"

namespace QMX {

/// Replaces every occurrence of each path in a text, one path after the other. Paths of the usual form, which
/// has brackets at its ends only, cannot overlap: any number of them cost a single pass over the text.
class PathReplacer {
public:
    explicit PathReplacer(UTF8String text) : text_(std::move(text)) {}

    void Replace(UTF8String const& path, UTF8String const& replacement);
    UTF8String Finish() &&;

private:
    void ReplacePending();

    UTF8String text_;
    IdMap<UTF8String> pending_;
};

} // namespace QMX
