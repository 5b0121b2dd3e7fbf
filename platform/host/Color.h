#pragma once

#include <cstdint>

namespace QMX {

/// Red, green, blue and alpha from 0 to 255; an alpha of 255 is opaque.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = kFull)
        : red_(red), green_(green), blue_(blue), alpha_(alpha)
    {}

    constexpr int Red() const { return red_; }
    constexpr int Green() const { return green_; }
    constexpr int Blue() const { return blue_; }

    constexpr double FractionRed() const { return Fraction(red_); }
    constexpr double FractionGreen() const { return Fraction(green_); }
    constexpr double FractionBlue() const { return Fraction(blue_); }
    constexpr double FractionAlpha() const { return Fraction(alpha_); }

    friend constexpr bool operator==(Color const&, Color const&) = default;

private:
    static constexpr std::uint8_t kFull = 255;
    static constexpr double Fraction(double component) { return component / kFull; }

    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
    std::uint8_t alpha_ = kFull;
};

} // namespace QMX
