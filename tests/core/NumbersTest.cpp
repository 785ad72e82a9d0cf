/*
 * Pins down the conversions that reading and calculating rely on: text to 32-bit integers,
 * rounding halves to even, and dates held as days with the time as a fraction. The Try functions
 * answer bad input with an empty optional, while StrToInt throws ERovanta.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/DateTimeUtils.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"

TEST(StrToInt, FollowsTheStandardConversion) {
    struct Case { const char* text; std::optional<int32_t> value; };
    // Blanks and a sign may lead, but nothing may follow the digits, not even a carriage return.
    // Values one past the 32-bit range are refused, not wrapped.
    const Case cases[] = {
        {"12", 12}, {"  -7", -7}, {"+3", 3}, {"0", 0},
        {"", std::nullopt}, {" ", std::nullopt}, {"12\r", std::nullopt}, {"12 ", std::nullopt},
        {"1.5", std::nullopt}, {"-", std::nullopt}, {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TryStrToInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_THROW(StrToInt("x1"), ERovanta);
    try {
        StrToInt("12\r");
    } catch (const ERovanta& e) {
        // The message quotes the text unchanged, carriage return included.
        EXPECT_EQ(e.Message(), "'12\r' is not a valid integer value");
    }
}

TEST(RoundHalfEven, TakesHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(157.5), 158.0);
    EXPECT_EQ(RoundHalfEven(2.4999), 2.0);
}

// Beyond 64 bits the limits, NaN 0: never a cast that C++ leaves undefined
// (-1e20 once came out as -9223372036854775808).
TEST(RoundHalfEven, AsIntegerStaysWithinSixtyFourBits) {
    const double inf = std::numeric_limits<double>::infinity();
    // 9.2e18 lies just below 2^63 (about 9.223e18), so it must come through exactly, while 1e20 is
    // held at the limit.
    const struct { double Value; int64_t Result; } cases[] = {
        {2.5, 2}, {-3.5, -4}, {9.2e18, 9200000000000000000}, {-9.2e18, -9200000000000000000},
        {1e20, INT64_MAX}, {-1e20, INT64_MIN}, {inf, INT64_MAX}, {-inf, INT64_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEvenInt(c.Value), c.Result) << c.Value;
}

TEST(DateTime, EncodesAndParsesGermanDates) {
    // Day 0 of the date count.
    EXPECT_EQ(*TryEncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(*TryEncodeDate(2003, 1, 1), 37622.0);
    EXPECT_FALSE(TryEncodeDate(2003, 2, 29));
    // Date and time may follow each other without a blank.
    auto t = TryStrToDateTimeGerman("29.09.199811:12:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(FormatDateGerman(*t), "29.09.1998");
    EXPECT_EQ(FormatTimeHMS(*t), "11:12:00");
    EXPECT_TRUE(TryStrToDateTimeGerman("25.07.1978 00:00:00"));
    EXPECT_FALSE(TryStrToDateTimeGerman("32.01.2000 00:00:00"));
    EXPECT_FALSE(TryStrToDateTimeGerman("garbage"));
    // Days count from Sunday = 1.
    EXPECT_EQ(DayOfWeek(*TryEncodeDate(2026, 12, 15)), 3);  // a Tuesday
    // Durations are in days, so 86420 s are one day and 20 s.
    EXPECT_DOUBLE_EQ(*TrySecondsToDuration(86400 + 20), 1.0 + 20.0 / 86400.0);
    EXPECT_FALSE(TrySecondsToDuration(-1));
}
