#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zantrell::nimbrel::core::string {

/// The text type of the package and design-tree libraries. Ill-formed bytes are kept, so that any path
/// can be opened; they become U+FFFD where the text is written into a file.
class UTF8String {
public:
    UTF8String() = default;
    UTF8String(char const* text) : text_(text != nullptr ? text : "") {}
    UTF8String(std::string text) : text_(std::move(text)) {}
    UTF8String(std::string_view text) : text_(text) {}
    /// A lone surrogate becomes U+FFFD.
    explicit UTF8String(std::u16string_view text);

    std::string const& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(UTF8String const&, UTF8String const&) = default;

private:
    std::string text_;
};

/// The text with one U+FFFD in place of each ill-formed sequence: the longest start of a well-formed
/// sequence, or else a single byte.
std::string WellFormed(std::string_view text);

} // namespace zantrell::nimbrel::core::string
