#include "sdb/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace sdb {

static_assert(sizeof(Value) == 16);

namespace {

constexpr int kBlobCountShift = 32;

/// Aligned so that the low four bits of its address are free for the type.
struct alignas(16) NumberText {
    char characters[64] = {};
};

NumberText* NumberTextAt(std::uint64_t address)
{
    return reinterpret_cast<NumberText*>(address); // NOLINT(performance-no-int-to-ptr)
}

bool IsNumber(ValueType kind)
{
    return kind == ValueType::Bool || kind == ValueType::Int64 || kind == ValueType::Double;
}

bool HasText(ValueType kind)
{
    return IsNumber(kind) || kind == ValueType::String;
}

void FormatNumber(Value const& number, NumberText& text)
{
    char* const first = std::begin(text.characters);
    char* const last = std::end(text.characters) - 1;
    if (number.Kind() == ValueType::Bool)
        std::ranges::copy(std::string_view(number.AsInt64() != 0 ? "true" : "false"), first);
    else if (number.Kind() == ValueType::Int64)
        std::to_chars(first, last, number.AsInt64());
    else
        std::to_chars(first, last, number.AsDouble(), std::chars_format::general, 17);
}

char const* CopyOf(char const* bytes, std::size_t count)
{
    char* const copy = new char[count];
    std::copy_n(bytes, count, copy);
    return copy;
}

std::int64_t Truncate(double real)
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(real))
        return 0;
    if (std::abs(real) >= 0x1p63)
        return real > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(real);
}

bool NumberIsLess(Value const& a, Value const& b)
{
    if (a.Kind() == ValueType::Double || b.Kind() == ValueType::Double)
        return a.AsDouble() < b.AsDouble();
    return a.AsInt64() < b.AsInt64();
}

bool BlobIsLess(std::span<char const> a, std::span<char const> b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return std::string_view(a.data(), a.size()) < std::string_view(b.data(), b.size());
}

} // namespace

Value& Value::operator=(Value const& other)
{
    if (this == &other)
        return *this;

    if (other.Kind() == ValueType::String)
        SetString(other.AsText(), true);
    else if (other.Kind() == ValueType::Blob)
        SetBlob(other.AsBlob().data(), static_cast<std::int32_t>(other.AsBlob().size()), true);
    else
        Replace(other.Type(), other.payload_);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (other.IsBorrowed() && Owns(other.payload_.bytes)) {
        *this = std::as_const(other);
        other.Clear();
    } else if (this != &other) {
        Release();
        head_ = std::exchange(other.head_, kNullHead);
        payload_ = other.payload_;
    }
    return *this;
}

Value Value::String(char const* text)
{
    if (text == nullptr)
        return {};
    return {ValueType::String, {.bytes = CopyOf(text, std::strlen(text) + 1)}};
}

Value Value::BorrowedString(char const* text)
{
    if (text == nullptr)
        return {};
    return {ValueType::BorrowedString, {.bytes = text}};
}

Value Value::Blob(void const* bytes, std::int32_t count)
{
    Value blob = BorrowedBlob(bytes, count);
    if (!blob.IsNull()) {
        blob.payload_.bytes = CopyOf(blob.payload_.bytes, blob.AsBlob().size());
        blob.head_ = (blob.head_ & ~kTypeBits) | static_cast<std::uint64_t>(ValueType::Blob);
    }
    return blob;
}

Value Value::BorrowedBlob(void const* bytes, std::int32_t count)
{
    if (bytes == nullptr)
        return {};
    Value blob(ValueType::BorrowedBlob, {.bytes = static_cast<char const*>(bytes)});
    blob.head_ |= static_cast<std::uint64_t>(std::max(count, 0)) << kBlobCountShift;
    return blob;
}

void Value::SetString(char const* text, bool copy)
{
    *this = copy ? String(text) : BorrowedString(text);
}

void Value::SetBlob(void const* bytes, std::int32_t count, bool copy)
{
    *this = copy ? Blob(bytes, count) : BorrowedBlob(bytes, count);
}

char const* Value::CachedText() const
{
    if (!IsNumber(Kind()))
        return "";

    if ((head_ & ~kTypeBits) == 0) {
        auto* const text = new NumberText;
        FormatNumber(*this, *text);
        head_ |= reinterpret_cast<std::uint64_t>(text);
    }
    return NumberTextAt(head_ & ~kTypeBits)->characters;
}

char const* Value::AsText() const
{
    if (Kind() == ValueType::String)
        return payload_.bytes;
    return IsNumber(Kind()) ? CachedText() : nullptr;
}

double Value::AsDouble() const
{
    return Kind() == ValueType::Double ? payload_.real : static_cast<double>(AsInt64());
}

std::span<char const> Value::AsBlob() const
{
    if (Kind() != ValueType::Blob)
        return {};
    return {payload_.bytes, head_ >> kBlobCountShift};
}

bool Value::operator<(Value const& other) const
{
    ValueType const mine = Kind();
    ValueType const theirs = other.Kind();
    if (mine == ValueType::Null)
        return theirs != ValueType::Null;
    if (IsNumber(mine) && IsNumber(theirs))
        return NumberIsLess(*this, other);
    if (HasText(mine) && HasText(theirs))
        return std::strcmp(AsText(), other.AsText()) < 0;
    if (mine == ValueType::Blob && theirs == ValueType::Blob)
        return BlobIsLess(AsBlob(), other.AsBlob());
    return HasText(mine) && theirs == ValueType::Blob;
}

void Value::Release()
{
    if (Type() == ValueType::String || Type() == ValueType::Blob)
        delete[] payload_.bytes;
    else if (IsNumber(Kind()))
        delete NumberTextAt(head_ & ~kTypeBits);
    head_ = kNullHead;
}

std::span<char const> Value::OwnedBytes() const
{
    if (Type() == ValueType::String)
        return {payload_.bytes, std::strlen(payload_.bytes) + 1};
    if (Type() == ValueType::Blob)
        return AsBlob();
    if (IsNumber(Kind()) && (head_ & ~kTypeBits) != 0)
        return NumberTextAt(head_ & ~kTypeBits)->characters;
    return {};
}

bool Value::Owns(void const* address) const
{
    std::span<char const> const owned = OwnedBytes();
    std::less_equal<void const*> const notAfter;
    return notAfter(owned.data(), address) && notAfter(address, owned.data() + owned.size());
}

std::int64_t Value::ConvertToInt64() const
{
    switch (Kind()) {
    case ValueType::Bool: return payload_.integer;
    case ValueType::Double: return Truncate(payload_.real);
    case ValueType::String: return std::strtoll(payload_.bytes, nullptr, 10);
    default: return 0;
    }
}

} // namespace sdb
