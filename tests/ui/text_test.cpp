// The real-number texts are written and read by hand, so that the browser
// build, whose library has no floating-point to_chars, gives the same texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

#include "ui/text.h"

namespace {

// A real and the exact text shortestText must give for it.
struct Written {
    double value;
    const char* text;
};

// The cases expect "0.001" but "1e-04" for 0.0001, and "1e+15" but the full digits of
// 123456789012345680, so the choice between plain and exponent form depends on the value. An
// exponent always has its sign and at least two digits.
const Written kWritten[] = {
    {0.1, "0.1"},
    {2.5, "2.5"},
    {-0.25, "-0.25"},
    {1.0 / 3, "0.3333333333333333"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1e20, "1e+20"},
    {1e-7, "1e-07"},
    {1.5e-7, "1.5e-07"},
    {0.001, "0.001"},
    {1e15, "1e+15"},
    {123456789012345680.0, "123456789012345680"},
    {36028797018963968.0, "36028797018963968"},
    {1e100, "1e+100"},
    {5e-324, "5e-324"},
    {DBL_MAX, "1.7976931348623157e+308"},
    {-0.0, "-0"},
    {0.0, "0"},
    {HUGE_VAL, "inf"},
    {-HUGE_VAL, "-inf"},
    {123.456, "123.456"},
    {1e-5, "1e-05"},
    {0.0001, "1e-04"},
};

// Reals of every kind: short decimals, thirds, whole numbers around the
// switch to exponent form, random bit patterns, the ends of the range.
std::vector<double> sweep() {
    std::vector<double> values;
    for (int i = -1000; i <= 1000; ++i) {
        values.push_back(i / 100.0);
        values.push_back(i / 3.0);
        values.push_back(i * 0.1);
    }
    // Each mantissa is scaled by powers of ten from 1e-330 to 1e310, reaching both ends of the
    // double range, subnormals included.
    for (int e = -330; e <= 310; ++e) {
        for (double m : {1.0, 1.5, 2.0, 9.999, 7.123456789}) values.push_back(m * std::pow(10.0, e));
    }
    // The fixed seed makes the random part of the sweep the same on every run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 8000; ++i) {
        std::uint64_t bits = random();
        double value;
        // 64 random bits are taken as a double. The isfinite check drops the NaNs and infinities
        // they can form.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    values.push_back(DBL_MIN);
    values.push_back(DBL_TRUE_MIN);
    values.push_back(DBL_MAX);
    return values;
}

// Runs each test under the locale its parameter names. Italian writes a comma as its decimal
// separator, so these texts must not follow the C library's locale.
class RealTexts : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // The current locale's name is copied, because the pointer setlocale returns may be
        // overwritten by the next call.
        before_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, GetParam()))
            GTEST_SKIP() << "the locale " << GetParam() << " is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, before_.c_str()); }

  private:
    std::string before_;
};

TEST_P(RealTexts, WrittenShortestWithAPoint) {
    for (const Written& w : kWritten) {
        EXPECT_EQ(ui::shortestText(w.value), w.text);
        // Infinities are written but never read back.
        if (std::isfinite(w.value)) {
            std::optional<double> back = ui::readDecimal(w.text);
            ASSERT_TRUE(back) << w.text;
            EXPECT_EQ(*back, w.value) << w.text;
            // Reading "-0" must give negative zero, which compares equal to 0.0, so the sign is
            // checked on its own.
            EXPECT_EQ(std::signbit(*back), std::signbit(w.value)) << w.text;
        }
    }
    EXPECT_EQ(ui::numberText(2.5), "2.5");
    EXPECT_EQ(ui::numberText(1e20), "1e+20");
}

TEST_P(RealTexts, EveryRealReadsBackExactly) {
    for (double value : sweep()) {
        std::optional<double> back = ui::readDecimal(ui::shortestText(value));
        ASSERT_TRUE(back) << ui::shortestText(value);
        EXPECT_EQ(*back, value) << ui::shortestText(value);
    }
}

TEST_P(RealTexts, OnlyWholeDecimalTextsRead) {
    // Rejected: a comma as the point even under Italian, trailing or leading characters, an
    // exponent with no digits, a plus sign, hex, a value beyond the range (1e400) and a doubled
    // sign.
    for (const char* text : {"", "-", ".", "1,5", "1.5x", " 1", "1e", "1e+", "+1", "0x10", "1e400", "--1"}) {
        EXPECT_FALSE(ui::readDecimal(text)) << '"' << text << '"';
    }
    // A point may stand with digits on one side only, and the exponent mark may be a capital E.
    EXPECT_EQ(ui::readDecimal("1."), 1.0);
    EXPECT_EQ(ui::readDecimal(".5"), 0.5);
    EXPECT_EQ(ui::readDecimal("25E-1"), 2.5);
    // Unlike readDecimal with "1e400", readNumber gives 0 for a 401-digit whole number rather than
    // failing.
    EXPECT_EQ(ui::readNumber("1" + std::string(400, '0')), 0);
}

#if defined(__cpp_lib_to_chars)
// Where the library has them, the texts are exactly those of to_chars and
// from_chars.
TEST_P(RealTexts, SameAsTheLibrarysConversions) {
    for (double value : sweep()) {
        char buffer[64];
        // to_chars with no format writes the shortest text that reads back to the same double.
        auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string expected(buffer, written.ptr);
        ASSERT_EQ(ui::shortestText(value), expected);
        double read = 0;
        std::from_chars(expected.data(), expected.data() + expected.size(), read);
        ASSERT_EQ(ui::readDecimal(expected), read) << expected;
    }
    std::mt19937 random(11);
    for (int i = 0; i < 8000; ++i) {
        std::string text = std::to_string(random() % 100000);
        // Half the texts get a fraction of up to 29 zeros followed by the digits of a random
        // number, so many-digit inputs must round as from_chars does.
        if (random() % 2) text += "." + std::string(random() % 30, '0') + std::to_string(random());
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(ui::readNumber(text), read) << text;
    }
}
#endif

// Test names may only hold letters, digits and underscores, so "it_IT.UTF-8" is named "Italian".
INSTANTIATE_TEST_SUITE_P(Locales, RealTexts, testing::Values("C", "it_IT.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == 'C' ? "C" : "Italian");
                         });

}  // namespace
