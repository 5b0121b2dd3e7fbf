#pragma once

#include "package/Types.h"

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zantrell::nimbrel::package {

class OutputFile;

/// Writes compact JSON from front to back, the same in every locale. The caller keeps the brackets paired.
class JsonWriter {
public:
    /// Collects the text in memory.
    JsonWriter() = default;
    /// Passes the text on piece by piece; the last piece needs `Flush`.
    explicit JsonWriter(OutputFile& file) : file_(&file) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(char const* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(std::string const& text) { return Value(std::string_view(text)); }
    JsonWriter& Value(UTF8String const& text) { return Value(text.str()); }
    JsonWriter& Value(bool flag) { return Token(flag ? "true" : "false"); }

    /// The shortest text that reads back as the same number; null for one that is not finite.
    template <class Number>
    requires std::is_arithmetic_v<Number> JsonWriter& Value(Number number)
    {
        if (std::is_floating_point_v<Number> && !std::isfinite(number))
            return Token("null");
        std::array<char, 32> digits;
        return Token(
            {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
    }

    template <class T>
    JsonWriter& Value(Point3<T> const& point)
    {
        return Value(std::array{point.x, point.y, point.z});
    }

    template <class T>
    JsonWriter& Value(Vector3<T> const& vector)
    {
        return Value(std::array{vector.x, vector.y, vector.z});
    }

    template <class T, std::size_t N>
    JsonWriter& Value(std::array<T, N> const& values)
    {
        return Values(values);
    }

    template <class T>
    JsonWriter& Value(std::vector<T> const& values)
    {
        return Values(values);
    }

    template <class T>
    JsonWriter& Member(std::string_view key, T const& value)
    {
        return Key(key).Value(value);
    }

    /// These leave the member out when there is no value, or the text is empty.
    template <class T>
    JsonWriter& MemberIfSet(std::string_view key, std::optional<T> const& value)
    {
        return value ? Member(key, *value) : *this;
    }
    JsonWriter& MemberIfSet(std::string_view key, UTF8String const& text)
    {
        return text.empty() ? *this : Member(key, text);
    }

    /// An array of one object for each item, filled by `writeMembers(item)`.
    template <class Items, class WriteMembers>
    JsonWriter& Objects(std::string_view key, Items const& items, WriteMembers const& writeMembers)
    {
        Key(key).BeginArray();
        for (auto const& item : items) {
            BeginObject();
            writeMembers(item);
            EndObject();
        }
        return EndArray();
    }

    template <class Items, class WriteMembers>
    JsonWriter& ObjectsIfAny(std::string_view key, Items const& items, WriteMembers const& writeMembers)
    {
        return items.empty() ? *this : Objects(key, items, writeMembers);
    }

    std::string const& Text() const { return text_; }
    void Flush();

private:
    template <class Range>
    JsonWriter& Values(Range const& values)
    {
        BeginArray();
        for (auto const& value : values)
            Value(value);
        return EndArray();
    }

    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Token(std::string_view token);
    void Separate();

    OutputFile* file_ = nullptr;
    std::string text_;
    bool afterValue_ = false;
};

} // namespace zantrell::nimbrel::package
