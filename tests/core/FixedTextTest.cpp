#include "FixedText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

TEST(FixedText, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {630.0 / 400.0, 2, "1.58"}, // 1.57499999999999996 in binary
        {1.005, 2, "1.01"},         // 1.00499999999999989 in binary
        {0.125, 2, "0.13"},         // exact in binary
        {2.5, 0, "3"},
        {0.6 * 5.5 * 5.5, 1, "18.2"}, // 18.15
        {-1.575, 2, "-1.58"},
        {1.5749, 2, "1.57"},
        {1.57499999, 2, "1.57"}, // a real value below the half stays below
        {15.0, 1, "15.0"},
        {0.0044484, 2, "0.00"},
        {-0.001, 2, "0.00"}, // no "-0.00"
        {-0.0, 1, "0.0"},
        {489.32038834951456, 0, "489"},
        {0.05, 3, "0.050"},
        {7, 3, "7.000"},
        {999.99, 1, "1000.0"},
        {123456789012.5, 0, "123456789013"},
        {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

TEST(FixedText, NotANumberIsEmpty) {
    EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(ShortText(std::numeric_limits<double>::infinity()), "");
}

TEST(FixedText, ShortTextGivesTheDigitsTheValueNeeds) {
    EXPECT_EQ(ShortText(15.06), "15.06");
    EXPECT_EQ(ShortText(15.06e-6 / 1e-6), "15.06");
    EXPECT_EQ(ShortText(0.19), "0.19");
    EXPECT_EQ(ShortText(600), "600");
    EXPECT_EQ(ShortText(45.221), "45.221");
}

TEST(FixedText, IgnoresTheUserLocale) {
    // The test build compiles a decimal-comma locale (see tests/CMakeLists.txt).
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no decimal-comma locale here";
    }
    EXPECT_EQ(FixedText(1234.5, 1), "1234.5");
    EXPECT_EQ(FixedText(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(ShortText(1.307), "1.307");
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
