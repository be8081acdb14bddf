// The floating-point text fallback used where the standard library has none (the web build):
// shortest round-trip output and from_chars's syntax, checked against the standard library.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/base/CharConv.h"

using namespace mg;

namespace {

// The result is not null-terminated, so the string is cut at the returned end pointer.
template <class T>
std::string fallbackText(T v) {
    char buf[64];
    auto r = charconv::fallbackToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// Without a format or precision, std::to_chars gives the shortest text that reads back to the same
// value, which makes it the reference for length.
template <class T>
std::string stdText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The whole string must be used up, so a parser that stops early fails even if the value happens
// to match.
template <class T>
T readBack(const std::string& s) {
    T v{};
    auto r = charconv::fallbackFromChars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ec, std::errc()) << s;
    EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
    return v;
}

// Comparing bytes tells -0.0 from 0.0, which == treats as equal.
template <class T>
bool sameBits(T a, T b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The list covers both zeros and both ends of the denormal and normal ranges. 16777216 is 2^24,
// above which floats can no longer hold every integer.
const float kFloats[] = {0.1f, 0.0f, -0.0f, 1.0f, -1.5f, 3.14159274f, 1e-45f /* smallest denormal */,
                         1.17549421e-38f /* largest denormal */, std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::max(), 16777216.0f, 100.0f, 1e20f, 123456.789f,
                         0.3f, 2.5e-7f, 1e-5f};
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is stored as 9007199254740992.
// double(0.1f) carries the float's rounding error and needs 17 digits.
const double kDoubles[] = {0.1, 0.0, -0.0, 1.0 / 3, -2.5, 5e-324 /* smallest denormal */,
                           2.2250738585072009e-308, std::numeric_limits<double>::max(), 1e300, 9007199254740993.0,
                           100.0, 1e21, 123456.789, 0.30000000000000004, 1e-7, double(0.1f)};

}  // namespace

TEST(CharConvFallback, FloatsAreShortestAndReadBackIdentically) {
    for (float v : kFloats) {
        const std::string text = fallbackText(v);
        EXPECT_TRUE(sameBits(readBack<float>(text), v)) << text;
        // No longer than the standard library's shortest form, and the same value as it.
        const std::string ref = stdText(v);
        EXPECT_LE(text.size(), ref.size()) << text << " vs " << ref;
        EXPECT_TRUE(sameBits(readBack<float>(ref), v)) << ref;
    }
    EXPECT_EQ(fallbackText(0.1f), "0.1");
    EXPECT_EQ(fallbackText(-0.0f), "-0");
    // The exponent form takes 5 characters where plain digits would take 21, so the shorter one is
    // chosen. 100 stays plain because that is shorter than 1e+02.
    EXPECT_EQ(fallbackText(1e20f), "1e+20");
    EXPECT_EQ(fallbackText(100.0f), "100");
}

TEST(CharConvFallback, DoublesAreShortestAndReadBackIdentically) {
    for (double v : kDoubles) {
        const std::string text = fallbackText(v);
        EXPECT_TRUE(sameBits(readBack<double>(text), v)) << text;
        const std::string ref = stdText(v);
        EXPECT_LE(text.size(), ref.size()) << text << " vs " << ref;
    }
    EXPECT_EQ(fallbackText(0.1), "0.1");
    // The same number prints as 0.1 when it is a float: the type decides how many digits are
    // needed.
    EXPECT_EQ(fallbackText(double(0.1f)), "0.10000000149011612");
    EXPECT_EQ(fallbackText(5e-324), "5e-324");
}

TEST(CharConvFallback, InfinityAndNan) {
    EXPECT_EQ(fallbackText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(fallbackText(-std::numeric_limits<float>::infinity()), "-inf");
    // NaN is unequal to itself, so it is checked with isnan and not by comparison.
    EXPECT_TRUE(std::isnan(readBack<double>("nan")));
    EXPECT_TRUE(std::isinf(readBack<float>("-inf")));
}

// used is the number of characters consumed. An exponent without digits is given back, so "1e+"
// reads as 1 and uses one character. "0x1p3" reads 0 and stops at the x. Text that is no number
// uses none, but "1e400" is a number out of range: it fails and still uses all 5.
TEST(CharConvFallback, ParsesWhatFromCharsParsesAndStopsWhereItStops) {
    struct Case {
        const char* text;
        bool ok;
        size_t used;
    };
    const Case cases[] = {
        {"1.5", true, 3},  {"-0.25e2", true, 7}, {"1e", true, 1},     {"1e+", true, 1},  {".5", true, 2},
        {"5.", true, 2},   {"0x1p3", true, 1},   {"+1", false, 0},    {" 1", false, 0},  {"", false, 0},
        {"-", false, 0},   {".", false, 0},      {"e5", false, 0},    {"12abc", true, 2}, {"1e400", false, 5},
        {"1e-400", false, 6}, {"infinity", true, 8}, {"INF", true, 3}, {"nanx", true, 3},
    };
    for (const Case& c : cases) {
        double mine = 7, ref = 7;
        const size_t n = std::strlen(c.text);
        auto a = charconv::fallbackFromChars(c.text, c.text + n, mine);
        auto b = std::from_chars(c.text, c.text + n, ref);
        EXPECT_EQ(a.ec == std::errc(), c.ok) << c.text;
        EXPECT_EQ(a.ec, b.ec) << c.text;
        EXPECT_EQ(size_t(a.ptr - c.text), c.used) << c.text;
        EXPECT_EQ(a.ptr, b.ptr) << c.text;
        // Values are compared only after success, and NaN is left out because its bits may differ
        // between the two parsers.
        if (c.ok && !std::isnan(ref)) {
            EXPECT_TRUE(sameBits(mine, ref)) << c.text;
        }
    }
}

TEST(CharConvFallback, StopsAtTheEndOfTheRange) {
    const char text[] = "12.75";
    double v = 0;
    // The range ends before the 5, though the array goes on. A parser that looked for the
    // terminator instead would return 12.75.
    auto r = charconv::fallbackFromChars(text, text + 4, v);  // "12.7"
    EXPECT_EQ(r.ptr, text + 4);
    EXPECT_EQ(v, 12.7);
}

// 0.125 needs five characters, so three are too few. The answer must be an error and not shortened
// text.
TEST(CharConvFallback, ShortBufferIsRefused) {
    char buf[3];
    EXPECT_EQ(charconv::fallbackToChars(buf, buf + sizeof buf, 0.125).ec, std::errc::value_too_large);
}

TEST(CharConvFallback, IgnoresTheLocaleRadix) {
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string behind the
    // returned pointer.
    const std::string saved = had ? had : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // Not installed: made from the C library's locale sources into a temporary directory.
        const std::string dir = ::testing::TempDir() + "mg_locales";
        const std::string make = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                                 "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(make.c_str()) == 0) ::setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma";
    }
    // With a decimal point still active, the checks below would pass without testing anything.
    // With a comma, C library formatting would give 2,5 and its parsing would stop after the 2.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(fallbackText(2.5), "2.5");
    EXPECT_EQ(readBack<double>("2.5"), 2.5);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}
