#pragma once

#include "host/Strings.h"

#include <ctime>

namespace QMX {

/// A calendar date and a time of day, without a zone. The default is no date at all.
class Time {
public:
    Time() = default;
    /// Months and days count from 1.
    Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit Time(std::tm const& time);

    /// Whether the calendar has this moment, in the years 1 to 9999.
    bool IsValid() const;

    /// "2024-03-05 14:30:00"; empty when not valid.
    UTF8String ToString() const;
    /// "2024-03-05T14:30:00"; throws `GeneralException` when not valid.
    UTF8String ToISOExtendedString() const;

private:
    UTF8String Format(char separator) const;

    long long year_ = 0;
    long long month_ = 0;
    int day_ = 0;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

} // namespace QMX
