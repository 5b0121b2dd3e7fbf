#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdb {

/// The reusable text in which SQL and JSON are built. A null text throws the string-utility exception.
class StringBuffer {
public:
    StringBuffer() { text_.reserve(kInitialCapacity); }

    /// Makes room for `count` more bytes.
    void Reserve(std::size_t count);
    void Clear() { text_.clear(); }

    void AppendChar(char character) { text_.push_back(character); }
    void Append(std::string_view text) { text_.append(text); }
    void Append(char const* text);

    /// Appends a name as an SQL identifier: in double quotes, with those inside it doubled.
    void AppendDQuoted(char const* text);

    char const* Text() const { return text_.c_str(); }
    std::size_t Length() const { return text_.size(); }

private:
    static constexpr std::size_t kInitialCapacity = 256;

    std::string text_;
};

/// Null and empty texts both mean "none" wherever a filter or a name is optional.
inline bool IsGiven(char const* text)
{
    return text != nullptr && *text != '\0';
}

} // namespace sdb
