// One field of a row, and the form in which every value is handed to the property table.
#pragma once

#include <cstdint>
#include <span>

namespace sdb {

enum class ValueType {
    Unset = 0, ///< A row's field that was neither written nor read yet.
    Null = 1,
    Bool = 2,
    Int64 = 3,
    Double = 4,
    String = 5,
    Blob = 6,
    BorrowedString = 13,
    BorrowedBlob = 14,
};

/// A tagged value of two words. A borrowed string or blob costs no allocation, and its bytes must outlive
/// the value's use. A copy never borrows; a move keeps what the source had and leaves it Null.
class Value {
public:
    Value() = default; ///< Null.
    Value(Value const& other) { *this = other; }
    Value(Value&& other) noexcept : head_(other.head_), payload_(other.payload_) { other.head_ = kNullHead; }
    Value& operator=(Value const& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() { Clear(); }

    static Value Bool(bool value) { return {ValueType::Bool, {.integer = value}}; }
    static Value Int64(std::int64_t value) { return {ValueType::Int64, {.integer = value}}; }
    static Value Double(double value) { return {ValueType::Double, {.real = value}}; }

    /// A null pointer gives Null, here and in the setters. A negative count is taken as 0.
    static Value String(char const* text);
    static Value BorrowedString(char const* text);
    static Value Blob(void const* bytes, std::int32_t count);
    static Value BorrowedBlob(void const* bytes, std::int32_t count);

    /// Releases what the value owns and leaves it Null.
    void Clear() { Replace(ValueType::Null, {}); }

    void SetUnset() { Replace(ValueType::Unset, {}); }
    void SetNull() { Clear(); }
    void SetBool(bool value) { Replace(ValueType::Bool, {.integer = value}); }
    void SetInt64(std::int64_t value) { Replace(ValueType::Int64, {.integer = value}); }
    void SetDouble(double value) { Replace(ValueType::Double, {.real = value}); }

    /// Bytes that this value owns are copied even without `copy`, since setting releases them.
    void SetString(char const* text, bool copy);
    void SetBlob(void const* bytes, std::int32_t count, bool copy);
    void AssignString(char const* text, bool copy) { SetString(text, copy); }
    void AssignBlob(void const* bytes, std::int32_t count, bool copy) { SetBlob(bytes, count, copy); }

    ValueType Type() const { return static_cast<ValueType>(head_ & kTypeBits); }

    /// The type, with the borrowed forms answered as String and Blob.
    ValueType Kind() const { return static_cast<ValueType>(head_ & kKindBits); }

    bool IsUnset() const { return Type() == ValueType::Unset; }
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsBorrowed() const { return Type() != Kind(); }

    /// The text of a boolean or number, made once and kept until the value changes; else an empty text.
    char const* CachedText() const;

    /// A string itself, or the cached text of a boolean or number; null for the other kinds.
    char const* AsText() const;

    /// A double is truncated, a string read as far as it is a decimal integer; both saturate.
    /// Null, Unset and blobs give 0.
    std::int64_t AsInt64() const { return Type() == ValueType::Int64 ? payload_.integer : ConvertToInt64(); }

    /// A double itself; for the other kinds `AsInt64`.
    double AsDouble() const;

    /// The bytes of a blob; empty for the other kinds.
    std::span<char const> AsBlob() const;

    /// Null first and blobs last. Numbers compare numerically among themselves and by text with strings.
    bool operator<(Value const& other) const;

private:
    union Payload {
        std::int64_t integer;
        double real;
        char const* bytes;
    };

    static constexpr std::uint64_t kTypeBits = 0xF;
    static constexpr std::uint64_t kKindBits = 0x7;
    static constexpr auto kNullHead = static_cast<std::uint64_t>(ValueType::Null);

    Value(ValueType type, Payload payload) : head_(static_cast<std::uint64_t>(type)), payload_(payload) {}

    void Replace(ValueType type, Payload payload)
    {
        if (head_ > static_cast<std::uint64_t>(ValueType::Double))
            Release();
        head_ = static_cast<std::uint64_t>(type);
        payload_ = payload;
    }

    void Release();
    std::span<char const> OwnedBytes() const;
    bool Owns(void const* address) const;
    std::int64_t ConvertToInt64() const;

    /// The type in the low four bits. Above them a blob has its count, in the upper half, and a boolean or
    /// number the address of its cached text.
    mutable std::uint64_t head_ = kNullHead;
    Payload payload_{};
};

} // namespace sdb
