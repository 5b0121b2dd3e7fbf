// The host's two strings: UTF-8 for ids and JSON, UTF-16 for display names and paths.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace QMX {

/// Owns its code units, which need not be well-formed. Ordered by code unit; converts to a view for free.
template <class Char>
class BasicString {
public:
    using ViewType = std::basic_string_view<Char>;

    BasicString() = default;
    BasicString(Char const* text) : text_(text) {}
    BasicString(ViewType text) : text_(text) {}
    BasicString(std::basic_string<Char> text) : text_(std::move(text)) {}

    /// An empty string that lives for ever, for queries that answer by reference.
    static BasicString const& Empty()
    {
        static BasicString const empty;
        return empty;
    }

    ViewType View() const { return text_; }
    operator ViewType() const { return text_; }
    std::basic_string<Char> const& Str() const { return text_; }
    Char const* CStr() const { return text_.c_str(); }

    bool IsEmpty() const { return text_.empty(); }
    std::size_t Size() const { return text_.size(); }
    bool StartsWith(ViewType part) const { return text_.starts_with(part); }
    bool EndsWith(ViewType part) const { return text_.ends_with(part); }
    bool Contains(ViewType part) const { return text_.find(part) != ViewType::npos; }

    void Clear() { text_.clear(); }
    BasicString& operator+=(ViewType more)
    {
        text_ += more;
        return *this;
    }

    template <std::convertible_to<ViewType> Text>
    friend BasicString operator+(BasicString left, Text const& right)
    {
        left += right;
        return left;
    }
    friend BasicString operator+(Char const* left, BasicString const& right)
    {
        return BasicString(left) + right;
    }

    template <std::convertible_to<ViewType> Text>
    friend bool operator==(BasicString const& left, Text const& right)
    {
        return left.View() == ViewType(right);
    }
    template <std::convertible_to<ViewType> Text>
    friend std::strong_ordering operator<=>(BasicString const& left, Text const& right)
    {
        return left.View().compare(ViewType(right)) <=> 0;
    }

private:
    std::basic_string<Char> text_;
};

using UTF8String = BasicString<char>;
using UTF16String = BasicString<char16_t>;

/// Each ill-formed sequence becomes U+FFFD.
UTF8String ToUTF8(std::u16string_view text);
UTF16String ToUTF16(std::string_view text);

std::ostream& operator<<(std::ostream& stream, UTF8String const& text);
std::ostream& operator<<(std::ostream& stream, UTF16String const& text);

namespace HashUtil {

/// With `std::equal_to<>` it lets a hash map keyed by `UTF8String` be searched with a view.
struct AStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace HashUtil
} // namespace QMX

template <class Char>
struct std::hash<QMX::BasicString<Char>> {
    std::size_t operator()(QMX::BasicString<Char> const& text) const
    {
        return std::hash<std::basic_string_view<Char>>()(text.View());
    }
};
