/*
 * Pins down the exact text and numbers that the formatting, parsing, date and colour functions
 * give. Most tests are tables whose rows hold an input and its expected result, checked in one
 * loop that prints the row's input or label on failure. The local time test is different: it
 * compares results with the C library while switching the process's time zone, and restores the
 * zone at its end. To cover a new case, a row in the matching table is usually enough.
 */
#include "tolvi/core/format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include "tolvi/core/text_format.h"

namespace tolvi::core {
namespace {

// NaN and infinity have fixed spellings or fallback values in the functions below, so they get
// rows of their own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Format, NumbersAsOneTable) {
  using R = Rounding;
  // Several rows sit on a rounding boundary. As a double, 1.005 lies slightly below 1.005, and
  // plain binary rounding to two places would give 1.00; the expected 1.01 demands rounding by the
  // decimal value as written. HalfEven goes to the even neighbour on a tie: 2.665 gives 2.66 and
  // 2.675 gives 2.68, but 2.5000001 is no tie and gives 3. A negative value that rounds to zero
  // loses its sign. The general form keeps 15 digits for a double and 7 for a float, so 0.1 + 0.2
  // reads 0.3.
  const struct {
    const char* form;
    std::function<std::string()> make;
    const char* expected;
  } rows[] = {
      {"F2", [] { return formatFixed(1234.5, 2); }, "1234.50"},
      {"F2 boundary 1.005", [] { return formatFixed(1.005, 2); }, "1.01"},
      {"F2 boundary 2.675", [] { return formatFixed(2.675, 2); }, "2.68"},
      {"F2 negative half", [] { return formatFixed(-2.675, 2); }, "-2.68"},
      {"F2 rounds to zero", [] { return formatFixed(-0.001, 2); }, "0.00"},
      {"F2 carry", [] { return formatFixed(9.995, 2); }, "10.00"},
      {"F2 tiny", [] { return formatFixed(0.004, 2); }, "0.00"},
      {"F2 half of the last place", [] { return formatFixed(0.005, 2); }, "0.01"},
      {"F2 large", [] { return formatFixed(1e20, 2); }, "100000000000000000000.00"},
      {"F0", [] { return formatFixed(2.5, 0); }, "3"},
      {"F0 percent", [] { return formatFixed(49.5, 0) + "%"; }, "50%"},
      {"F1 (0.0)", [] { return formatFixed(16.66666, 1); }, "16.7"},
      {"F2 banker", [] { return formatFixed(2.675, 2, R::HalfEven); }, "2.68"},
      {"F2 banker down", [] { return formatFixed(2.665, 2, R::HalfEven); }, "2.66"},
      {"F0 banker", [] { return formatFixed(2.5, 0, R::HalfEven); }, "2"},
      {"F0 banker odd", [] { return formatFixed(3.5, 0, R::HalfEven); }, "4"},
      {"F0 banker above half", [] { return formatFixed(2.5000001, 0, R::HalfEven); }, "3"},
      {"F2 NaN", [] { return formatFixed(kNaN, 2); }, "NaN"},
      {"F2 -inf", [] { return formatFixed(-kInf, 2); }, "-Infinity"},
      {"n2", [] { return formatGrouped(1234.5, 2); }, "1,234.50"},
      {"n2 negative", [] { return formatGrouped(-0.5, 2); }, "-0.50"},
      {"n2 millions", [] { return formatGrouped(-1234567.891, 2); }, "-1,234,567.89"},
      {"n2 three digits", [] { return formatGrouped(999.999, 2); }, "1,000.00"},
      {"n0", [] { return formatGrouped(123456, 0); }, "123,456"},
      {"0.##", [] { return formatUpToDecimals(12.50); }, "12.5"},
      {"0.## whole", [] { return formatUpToDecimals(3.0); }, "3"},
      {"0.## rounds", [] { return formatUpToDecimals(1.005); }, "1.01"},
      {"0.## to whole", [] { return formatUpToDecimals(2.999); }, "3"},
      {"0.## small", [] { return formatUpToDecimals(0.001); }, "0"},
      {".00", [] { return formatNoLeadingZero(0.5); }, ".50"},
      {".00 whole", [] { return formatNoLeadingZero(12.5); }, "12.50"},
      {".00 negative", [] { return formatNoLeadingZero(-0.25); }, "-.25"},
      {".00 zero", [] { return formatNoLeadingZero(0); }, ".00"},
      {"G double", [] { return formatGeneral(10.0); }, "10"},
      {"G double fraction", [] { return formatGeneral(12.5); }, "12.5"},
      {"G double 15 digits", [] { return formatGeneral(0.1 + 0.2); }, "0.3"},
      {"G double third", [] { return formatGeneral(1.0 / 3); }, "0.333333333333333"},
      {"G double negative", [] { return formatGeneral(-90.0); }, "-90"},
      {"G double below 1e15", [] { return formatGeneral(123456789012345.0); }, "123456789012345"},
      {"G double exponent", [] { return formatGeneral(1e15); }, "1E+15"},
      {"G double small", [] { return formatGeneral(0.0001); }, "0.0001"},
      {"G double smaller", [] { return formatGeneral(0.0000015); }, "1.5E-06"},
      {"G double zero", [] { return formatGeneral(0.0); }, "0"},
      {"G double NaN", [] { return formatGeneral(kNaN); }, "NaN"},
      {"G float", [] { return formatGeneral(2.5f); }, "2.5"},
      {"G float tenth", [] { return formatGeneral(0.1f); }, "0.1"},
      {"G float 7 digits", [] { return formatGeneral(1234.5678f); }, "1234.568"},
      {"G float exponent", [] { return formatGeneral(12345678.0f); }, "1.234568E+07"},
      {"D2", [] { return padInt(5, 2); }, "05"},
      {"D3", [] { return padInt(7, 3); }, "007"},
      {"D2 wide", [] { return padInt(123, 2); }, "123"},
      {"D2 negative", [] { return padInt(-5, 2); }, "-05"},
      {"m:ss", [] { return minutesSeconds(65); }, "1:05"},
      {"m:ss hour", [] { return minutesSeconds(3600); }, "60:00"},
      {"m:ss negative", [] { return minutesSeconds(-4); }, "0:00"},
      {"mm:ss", [] { return minutesSecondsPadded(65); }, "01:05"},
      {"bool", [] { return std::string(boolText(true)) + std::string(boolText(false)); }, "TrueFalse"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.make(), row.expected) << row.form;
}

TEST(Format, RoundingToNumbers) {
  const struct {
    double value;
    int decimals;
    Rounding rounding;
    double expected;
  } rows[] = {
      {1.005, 2, Rounding::HalfAwayFromZero, 1.01}, {2.5, 0, Rounding::HalfEven, 2},
      {-2.5, 0, Rounding::HalfAwayFromZero, -3},   {0.125, 2, Rounding::HalfEven, 0.12},
  };
  // Compared exactly: the result must be the very double that the literal stands for, not one
  // close to it.
  for (const auto& r : rows) EXPECT_EQ(roundTo(r.value, r.decimals, r.rounding), r.expected);
  // Ties go to the even integer: 59.5 up to 60, but 58.5 down to 58.
  EXPECT_EQ(roundToEvenInt(59.5), 60);
  EXPECT_EQ(roundToEvenInt(58.5), 58);
  EXPECT_EQ(ceilToInt(59.01), 60);
  EXPECT_EQ(ceilToInt(-0.5), 0);
  // Too large for an int, so it is held at the maximum; converting such a double directly would be
  // undefined behaviour.
  EXPECT_EQ(ceilToInt(1e20), std::numeric_limits<int>::max());
  // NaN has no ceiling and gives 0.
  EXPECT_EQ(ceilToInt(kNaN), 0);
}

TEST(Format, Parsing) {
  EXPECT_EQ(parseInt("443"), 443);
  // Blanks around the number are allowed, though blanks alone are not a number.
  EXPECT_EQ(parseInt(" -12 "), -12);
  EXPECT_EQ(parseInt("+7"), 7);
  // The whole text must be one decimal integer within range: 2147483648 is one above the largest
  // int, and a second sign, a hex prefix, a fraction or a group separator is refused too.
  for (const char* bad : {"", " ", "12a", "1.5", "2147483648", "+-1", "0x10", "1,000"}) {
    EXPECT_FALSE(parseInt(bad).has_value()) << bad;
  }
  // This is 2^53 + 1, which a double cannot hold; parsing by way of a double would give an even
  // neighbour.
  EXPECT_EQ(parseInt64("9007199254740993"), 9007199254740993LL);
  EXPECT_EQ(parseDouble("1234.5"), 1234.5);
  EXPECT_EQ(parseDouble("-1e3"), -1000);
  // The decimal sign is the point; a comma is refused, not read as 1.
  EXPECT_FALSE(parseDouble("1,5").has_value());
  EXPECT_EQ(parseFloat("0.1"), 0.1f);
}

TEST(Format, DatesAndTimes) {
  // Fields run from year down to millisecond: 7 March 2024, 00:05:09.042.
  const DateTime t{2024, 3, 7, 0, 5, 9, 42};
  const DateTime pm{2024, 12, 31, 13, 45, 0, 7};
  EXPECT_EQ(formatTime24(t), "00:05:09");
  // On the twelve-hour clock hour 0 is written 12 and hour 13 is written 01; no AM or PM marks the
  // half of the day.
  EXPECT_EQ(formatTime12(t), "12:05:09");
  EXPECT_EQ(formatTime12(pm), "01:45:00");
  // A blank comes before the milliseconds here, a point in the 24-hour form below.
  EXPECT_EQ(formatTime12Millis(pm), "01:45:00 007");
  EXPECT_EQ(formatTime24Millis(pm), "13:45:00.007");
  EXPECT_EQ(formatTime24Millis({2024, 1, 1, 23, 59, 59, 999}), "23:59:59.999");
  EXPECT_EQ(formatTime24Millis({2024, 1, 1, 0, 0, 0, 0}), "00:00:00.000");
  EXPECT_EQ(formatTime24Millis({2024, 1, 1, 100, -1, 5, 1000}), "100:-01:05.1000") << "out of a clock's range: written whole";
  // Padding sets a least width, not a greatest, so 123 seconds keep all three digits.
  EXPECT_EQ(formatTime24({2024, 1, 1, 7, 8, 123, 0}), "07:08:123");
  EXPECT_EQ(formatDateTime(t), "03/07/2024 00:05:09");
  const DateTime now = localNow();
  // Reads the machine's clock, so just bounds can be checked.
  EXPECT_GE(now.year, 2024);
  EXPECT_LT(now.millisecond, 1000);
}

// The local time kept per minute matches the C library's for every second, across a change of
// the zone's offset, in a zone half an hour off and one with a local mean time of seconds.
TEST(Format, LocalTimeMatchesTheCLibrary) {
  const char* before = std::getenv("TZ");
  // Copied at once, since setenv may invalidate the text that getenv returned. The pointer's being
  // null is still used at the end to tell an unset variable from an empty one.
  const std::string saved = before != nullptr ? before : "";
  const std::time_t dstStart = 1774746000;  // 2026-03-29 01:00:00 UTC
  // POSIX zone texts count westward, so -5:30 means five and a half hours ahead of UTC. The first
  // zone changes to summer time on the last Sunday of March at 02:00 local time, which is
  // dstStart. The third is 17 minutes 30 seconds ahead, so its minutes do not begin with UTC's
  // minutes.
  for (const char* zone : {"CET-1CEST,M3.5.0,M10.5.0/3", "<+0530>-5:30", "<+001730>-0:17:30", "UTC0"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    // localtime_r need not look at TZ again by itself, so the new zone has to be loaded
    // explicitly.
    tzset();
    // Covers three hours on both sides of the change. As 7 and 60 share no factor, the samples
    // fall on all 60 seconds of the minute over time.
    for (std::time_t t = dstStart - 3 * 3600; t < dstStart + 3 * 3600; t += 7) {
      // The added milliseconds vary with t and must come back unchanged, without disturbing the
      // seconds.
      const auto when = std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(t % 1000);
      std::tm expected{};
      localtime_r(&t, &expected);
      const DateTime got = localDateTime(when);
      ASSERT_EQ(got.hour, expected.tm_hour) << t;
      ASSERT_EQ(got.minute, expected.tm_min) << t;
      ASSERT_EQ(got.second, expected.tm_sec) << t;
      ASSERT_EQ(got.day, expected.tm_mday) << t;
      ASSERT_EQ(got.millisecond, static_cast<int>(t % 1000)) << t;
    }
  }
  // Puts the variable back as it was, including unset, so that later tests in this process see the
  // former zone.
  if (before != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(TextFormat, Helpers) {
  // Quotes go from both ends however many there are, while those inside the braces stay.
  EXPECT_EQ(trimQuotes("\"\"{\"a\":1}\""), "{\"a\":1}");
  EXPECT_EQ(trimQuotes("\"\""), "");
  EXPECT_TRUE(containsIgnoringCase("TeenPatti_Online", "PATTI"));
  // A part longer than the text cannot occur in it.
  EXPECT_FALSE(containsIgnoringCase("abc", "abcd"));
  // The literals are split before the digits because a hex escape takes in all hex digits that
  // follow it.
  EXPECT_EQ(replaceAll("$10 ~ $20", "$", "\xE2\x82\xB9"), "\xE2\x82\xB9" "10 ~ \xE2\x82\xB9" "20");
  EXPECT_EQ(replaceAll("aaa", "", "b"), "aaa");
  // Two blanks enclose an empty part, which is kept.
  EXPECT_EQ(splitAtBlanks("a  b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextFormat, Utf16Counts) {
  const std::string smile = "\xF0\x9F\x98\x80";  // one pair: two units
  const std::string rupee = "\xE2\x82\xB9";      // one unit
  // "ab", the smile and "c" make five units. With 3, the prefix stops at "ab" because the pair
  // would make four, while the last three units are the pair and "c". With 2, the cut from the end
  // falls inside the pair, which is dropped whole and leaves "c".
  const struct {
    std::string text;
    std::size_t count;
    std::string prefix, last;
  } rows[] = {
      {"abcdef", 4, "abcd", "cdef"},
      {"abc", 10, "abc", "abc"},
      {"ab" + smile + "c", 3, "ab", smile + "c"},
      {"ab" + smile + "c", 4, "ab" + smile, "b" + smile + "c"},
      {"ab" + smile + "c", 2, "ab", "c"},
      {rupee + "10", 1, rupee, "0"},
      {"", 3, "", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(utf16Prefix(r.text, r.count), r.prefix) << r.text << " " << r.count;
    EXPECT_EQ(lastChars(r.text, r.count), r.last) << r.text << " " << r.count;
  }
  // Two letters, two units for the pair and one for the rupee sign.
  EXPECT_EQ(utf16Length("ab" + smile + rupee), 5u);
  EXPECT_EQ(utf16Prefix("a\xFF" "b", 2), "a\xFF");  // a stray byte counts as one unit
}

TEST(TextFormat, HtmlColours) {
  // Digits may be in either case. In "#0F08" the last digit is the alpha, doubled to 88 hex, which
  // is 136. Five digits fit no form, "FF0000" without # counts as an unknown name, and "redd"
  // shows that a name must match in full.
  const struct {
    const char* text;
    std::optional<Color> color;
  } rows[] = {
      {"#FF0000", Color::rgb8(255, 0, 0)},
      {"#00ff0080", Color::rgb8(0, 255, 0, 128)},
      {"#F00", Color::rgb8(255, 0, 0)},
      {"#0F08", Color::rgb8(0, 255, 0, 136)},
      {"red", Color::rgb8(255, 0, 0)},
      {"Green", Color::rgb8(0, 128, 0)},
      {"YELLOW", Color::rgb8(255, 255, 0)},
      {"grey", Color::rgb8(128, 128, 128)},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"FF0000", std::nullopt},
      {"", std::nullopt},
      {"redd", std::nullopt},
  };
  for (const auto& r : rows) {
    auto got = parseHtmlColor(r.text);
    // Stops before either optional is read: past this check both hold a colour or neither does.
    ASSERT_EQ(got.has_value(), r.color.has_value()) << r.text;
    if (got) {
      EXPECT_TRUE(Color::nearlyEqual(*got, *r.color)) << r.text;
    }
  }
  EXPECT_EQ(htmlColorText(Color::rgb8(255, 128, 0)), "#FF8000");
  EXPECT_EQ(htmlColorText(Color::rgb8(1, 2, 3, 4), true), "#01020304");
  // Channels outside 0 to 1 are clamped: 2 gives FF, -1 gives 00, and 0.5 rounds up to 128, which
  // is 80 hex.
  EXPECT_EQ(htmlColorText(Color(2, -1, 0.5f)), "#FF0080");
}

}  // namespace
}  // namespace tolvi::core
