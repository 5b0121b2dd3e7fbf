/*
 * Holds a date and time, checks it against the calendar and prints it. The constructors store
 * their numbers unchecked, and both public printing methods ask IsValid before they call Format.
 */
#include "host/Time.h"

#include "host/Exceptions.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace QMX {
namespace {

constexpr long long kFirstYearOfTm = 1900;

bool IsWithin(long long value, long long lowest, long long highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

Time::Time(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second)
{}

// std::tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3. The sums are
// made in long long, where no int can overflow them.
Time::Time(std::tm const& time)
    : year_(kFirstYearOfTm + time.tm_year), month_(time.tm_mon + 1LL), day_(time.tm_mday),
      hour_(time.tm_hour), minute_(time.tm_min), second_(time.tm_sec)
{}

bool Time::IsValid() const
{
    if (!IsWithin(year_, 1, 9999) || !IsWithin(month_, 1, 12) || !IsWithin(day_, 1, 31))
        return false;
    // The ranges are checked first so that the casts lose nothing. The calendar then turns down
    // days such as 2023-02-29.
    auto const date = std::chrono::year(static_cast<int>(year_)) / static_cast<int>(month_) / day_;
    return date.ok() && IsWithin(hour_, 0, 23) && IsWithin(minute_, 0, 59) && IsWithin(second_, 0, 60);
}

UTF8String Time::ToString() const
{
    return IsValid() ? Format(' ') : UTF8String();
}

UTF8String Time::ToISOExtendedString() const
{
    if (!IsValid())
        throw GeneralException("The date is not valid.");
    return Format('T');
}

UTF8String Time::Format(char separator) const
{
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%04lld-%02lld-%02d%c%02d:%02d:%02d", year_, month_, day_,
                  separator, hour_, minute_, second_);
    return text.data();
}

} // namespace QMX
