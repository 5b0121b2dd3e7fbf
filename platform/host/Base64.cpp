#include "host/StringUtil.h"

#include <cstdint>

namespace QMX::StringUtil {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kDigitsInGroup = 4;
constexpr unsigned kBitsInDigit = 6;
constexpr unsigned kBitsInByte = 8;

/// Bits go in and come out in pieces of different widths.
class BitQueue {
public:
    void Push(std::uint32_t value, unsigned width)
    {
        bits_ = bits_ << width | value;
        size_ += width;
    }

    std::uint32_t Pop(unsigned width)
    {
        size_ -= width;
        return bits_ >> size_ & ((1U << width) - 1);
    }

    unsigned Size() const { return size_; }

private:
    std::uint32_t bits_ = 0;
    unsigned size_ = 0;
};

std::string_view WithoutPadding(std::string_view text)
{
    for (int i = 0; i < 2 && text.ends_with(kPadding); ++i)
        text.remove_suffix(1);
    return text;
}

} // namespace

UTF8String ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * kDigitsInGroup, kPadding);
    auto digit = text.begin();
    BitQueue queue;
    for (char const byte : bytes) {
        queue.Push(static_cast<unsigned char>(byte), kBitsInByte);
        while (queue.Size() >= kBitsInDigit)
            *digit++ = kAlphabet[queue.Pop(kBitsInDigit)];
    }
    if (queue.Size() != 0) {
        queue.Push(0, kBitsInDigit - queue.Size());
        *digit = kAlphabet[queue.Pop(kBitsInDigit)];
    }
    return text;
}

UTF8String FromBase64(std::string_view text)
{
    if (text.size() % kDigitsInGroup != 0)
        return {};

    std::string bytes;
    BitQueue queue;
    for (char const digit : WithoutPadding(text)) {
        std::size_t const value = kAlphabet.find(digit);
        if (value == std::string_view::npos)
            return {};
        queue.Push(static_cast<std::uint32_t>(value), kBitsInDigit);
        if (queue.Size() >= kBitsInByte)
            bytes += static_cast<char>(queue.Pop(kBitsInByte));
    }
    // The bits after the last byte are zero in every text that `ToBase64` writes.
    if (queue.Pop(queue.Size()) != 0)
        return {};
    return bytes;
}

} // namespace QMX::StringUtil
