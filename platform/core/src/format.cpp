/*
 * Turns numbers, durations and clock times into text, and text back into numbers, without using
 * the locale. The decimal formatters share one path: the value becomes a string of significant
 * digits, is rounded as text, and is then joined with a sign, grouping or trimming. Rounding a
 * double goes through that same text and parses it back, so it agrees with what is displayed.
 * Local time conversion keeps a per-thread cache of the current minute, and the time formatters
 * write digits directly when each field fits its width.
 */
#include "tolvi/core/format.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

namespace tolvi::core {
namespace {

// Fifteen digits hide binary noise: 0.1 + 0.2 comes out of formatGeneral as "0.3".
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// |value| as `digits` significant digits and the decimal exponent of the first one.
struct Significant {
  std::string digits;
  int exponent = 0;
};

// The value must be finite, which callers check first. 1234.5 at 15 digits prints as
// "1.23450000000000e+03", giving the digits "123450000000000" and exponent 3.
template <class F>
Significant significant(F value, int digits) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, digits - 1);
  (void)ec;
  Significant s;
  const char* p = buf;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') s.digits += *p;
  }
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, s.exponent);
  return s;
}

std::optional<std::string> nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// A value rounded to a number of decimals, as digit texts.
struct Decimal {
  bool negative = false;
  std::string whole;     // at least "0"
  std::string fraction;  // exactly the decimals asked for
};

Decimal roundDecimal(double value, int decimals, Rounding rounding) {
  decimals = std::max(0, decimals);
  Decimal out;
  std::string number;  // all kept digits: the value times 10^decimals, rounded
  if (value != 0) {
    Significant s = significant(value, kDoubleDigits);
    const long long kept = static_cast<long long>(s.exponent) + 1 + decimals;
    // Digits past the fifteenth are not known, so zeros stand in for them and no rounding follows.
    if (kept > 0) {
      number = s.digits.substr(0, static_cast<std::size_t>(std::min<long long>(kept, kDoubleDigits)));
      if (kept > kDoubleDigits) number.append(static_cast<std::size_t>(kept - kDoubleDigits), '0');
    }
    bool up = false;
    // At kept 0 the first digit alone can still round up: 0.06 to 1 decimal becomes 0.1. Below 0
    // the value is under a tenth of the last place and stays zero.
    if (kept >= 0 && kept < kDoubleDigits) {
      const char next = s.digits[static_cast<std::size_t>(kept)];
      if (rounding == Rounding::HalfAwayFromZero) {
        up = next >= '5';
      } else if (next != '5') {
        up = next > '5';
      } else {
        bool above = s.digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
        // No kept digits count as an even zero, so half to even turns 0.5 into 0 at no decimals.
        bool odd = !number.empty() && ((number.back() - '0') % 2 == 1);
        up = above || odd;
      }
    }
    if (up) {
      // The carry runs left through nines: 9.99 to 1 decimal keeps "99", which turns to "00" and
      // then "100", read as 10.0.
      std::size_t i = number.size();
      while (i > 0 && number[i - 1] == '9') number[--i] = '0';
      if (i == 0) number.insert(number.begin(), '1');
      else ++number[i - 1];
    }
    // A negative value that rounds to zero loses its sign: -0.001 to 2 decimals is "0.00".
    out.negative = value < 0 && number.find_first_not_of('0') != std::string::npos;
  }
  const std::size_t d = static_cast<std::size_t>(decimals);
  // Pads on the left so that at least one whole digit remains: "5" at 2 decimals becomes "005",
  // split into "0" and "05".
  if (number.size() < d + 1) number.insert(0, d + 1 - number.size(), '0');
  out.whole = number.substr(0, number.size() - d);
  out.fraction = number.substr(number.size() - d);
  std::size_t lead = out.whole.find_first_not_of('0');
  out.whole = lead == std::string::npos ? "0" : out.whole.substr(lead);
  return out;
}

std::string joined(const Decimal& d, std::string_view whole) {
  std::string s = d.negative ? "-" : "";
  s += whole;
  if (!d.fraction.empty()) {
    s += '.';
    s += d.fraction;
  }
  return s;
}

// Shortest form within the given digits, with trailing zeros dropped. Exponents from -5 up to
// digits - 1 are written plainly, others in scientific form: for a double 0.00001 stays as it is,
// 0.000001 is "1E-06" and 1e15 is "1E+15".
template <class F>
std::string general(F value, int digits) {
  if (auto text = nonFinite(static_cast<double>(value))) return *text;
  if (value == 0) return "0";
  Significant s = significant(value, digits);
  // Zero has returned above, so a nonzero digit is found here.
  std::size_t last = s.digits.find_last_not_of('0');
  s.digits.erase(last + 1);
  std::string out = value < 0 ? "-" : "";
  if (s.exponent >= digits || s.exponent < -5) {
    out += s.digits[0];
    if (s.digits.size() > 1) {
      out += '.';
      out.append(s.digits, 1);
    }
    out += s.exponent < 0 ? "E-" : "E+";
    out += padInt(std::abs(s.exponent), 2);
  } else if (s.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
    out += s.digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(s.exponent) + 1;
    // Zeros dropped from the whole part are put back: 1200 has digits "12" and exponent 3, so two
    // zeros follow.
    if (s.digits.size() <= whole) {
      out += s.digits;
      out.append(whole - s.digits.size(), '0');
    } else {
      out.append(s.digits, 0, whole);
      out += '.';
      out.append(s.digits, whole);
    }
  }
  return out;
}

// The number must fill the whole text apart from spaces and tabs around it: " +42 " gives 42,
// while "12abc", an empty text or an overflowing value gives none.
template <class I>
std::optional<I> parseWhole(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes no leading plus, so one is removed. In "+-5" it is left in place, which makes
  // the parse fail.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  I value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Casting a NaN or an out-of-range double to int is undefined, so both are settled before the
// cast; NaN becomes 0.
int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

std::string twoDigits(int v) { return padInt(v, 2); }

}  // namespace

std::string formatFixed(double value, int decimals, Rounding rounding) {
  if (auto text = nonFinite(value)) return *text;
  Decimal d = roundDecimal(value, decimals, rounding);
  return joined(d, d.whole);
}

std::string formatGrouped(double value, int decimals, Rounding rounding) {
  if (auto text = nonFinite(value)) return *text;
  Decimal d = roundDecimal(value, decimals, rounding);
  std::string grouped;
  const std::size_t n = d.whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes before a digit when the count of digits left is a multiple of 3: "1234567" gets
    // them at i = 1 and i = 4, giving "1,234,567".
    if (i != 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += d.whole[i];
  }
  return joined(d, grouped);
}

std::string formatUpToDecimals(double value, int decimals, Rounding rounding) {
  if (auto text = nonFinite(value)) return *text;
  Decimal d = roundDecimal(value, decimals, rounding);
  std::size_t last = d.fraction.find_last_not_of('0');
  // "1.50" becomes "1.5"; "2.00" loses its whole fraction, and joined then leaves out the point as
  // well.
  d.fraction.erase(last == std::string::npos ? 0 : last + 1);
  return joined(d, d.whole);
}

// 0.5 to 1 decimal gives ".5" and -0.25 to 2 decimals gives "-.25".
std::string formatNoLeadingZero(double value, int decimals, Rounding rounding) {
  if (auto text = nonFinite(value)) return *text;
  Decimal d = roundDecimal(value, decimals, rounding);
  return joined(d, d.whole == "0" ? "" : d.whole);
}

std::string formatGeneral(double value) { return general(value, kDoubleDigits); }
std::string formatGeneral(float value) { return general(value, kFloatDigits); }

double roundTo(double value, int decimals, Rounding rounding) {
  if (!std::isfinite(value)) return value;
  // Going through the text yields the double nearest to the printed decimal, so 2.675 becomes 2.68
  // rather than a product of scaling errors.
  return parseDouble(formatFixed(value, decimals, rounding)).value_or(value);
}

// Ties go to even under the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundToEvenInt(double value) { return clampToInt(std::nearbyint(value)); }
int ceilToInt(double value) { return clampToInt(std::ceil(value)); }

// The width counts digits without the sign, and longer numbers are not cut: -5 at width 2 is
// "-05".
std::string padInt(long long value, int width) {
  char buf[24];
  // Negated as unsigned, because negating the smallest long long would overflow.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
  (void)ec;
  std::string digits(buf, end);
  std::string out = value < 0 ? "-" : "";
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  return out + digits;
}

// Minutes are not carried into hours: 3725 seconds give "62:05". Negative totals show as "0:00".
std::string minutesSeconds(long long totalSeconds) {
  totalSeconds = std::max(0LL, totalSeconds);
  return std::to_string(totalSeconds / 60) + ":" + padInt(totalSeconds % 60, 2);
}

std::string minutesSecondsPadded(long long totalSeconds) {
  totalSeconds = std::max(0LL, totalSeconds);
  return padInt(totalSeconds / 60, 2) + ":" + padInt(totalSeconds % 60, 2);
}

std::string_view boolText(bool value) { return value ? "True" : "False"; }

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseWhole<std::int64_t>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }

DateTime localDateTime(std::chrono::system_clock::time_point when) {
  const auto since = when.time_since_epoch();
  // Floor, not truncation, keeps milliseconds from 0 to 999 before the epoch too: -1 ms is second
  // -1 plus 999 ms.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  const std::time_t t = static_cast<std::time_t>(seconds.count());
  // A zone changes its offset only at the turn of a minute, so the fields of the minute are kept
  // and its seconds added: `localtime_r` for every stamp was most of a received message's log line.
  thread_local std::time_t minuteStart = std::numeric_limits<std::time_t>::min();
  thread_local std::tm minuteParts{};
  // The remainder of a negative number is negative in C++, hence the second step: t = -1 gives 59,
  // so the minute starts at -60.
  const std::time_t start = t - ((t % 60) + 60) % 60;
  std::tm parts{};
  if (start != minuteStart) {
    // The cache is marked empty before its fields are overwritten, so a failed or rejected
    // conversion cannot pass for a valid minute.
    minuteStart = std::numeric_limits<std::time_t>::min();
    // Kept only where the minute starts at a local second 0 (not so in zones of old local mean times).
    if (localtime_r(&start, &minuteParts) != nullptr && minuteParts.tm_sec == 0) minuteStart = start;
  }
  if (start == minuteStart) {
    parts = minuteParts;
    parts.tm_sec = static_cast<int>(t - start);
  } else {
    localtime_r(&t, &parts);
  }
  DateTime out;
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day = parts.tm_mday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  out.second = parts.tm_sec;
  out.millisecond =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since - seconds).count());
  return out;
}

DateTime localNow() { return localDateTime(std::chrono::system_clock::now()); }

namespace {

// "hh:mm:ss" (and ".mmm") written in place: every received message's log line carries one. Only
// for fields within their clock's range; others go through padInt.
bool clockFields(const DateTime& t) {
  // The limit is 99, not 23 or 59, since clockText needs only that a field fits its two digits.
  return t.hour >= 0 && t.hour <= 99 && t.minute >= 0 && t.minute <= 99 && t.second >= 0 && t.second <= 99 &&
         t.millisecond >= 0 && t.millisecond <= 999;
}

std::string clockText(int hour, int minute, int second, int millisecond, bool withMillis) {
  char buf[12] = {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
                  static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10), ':',
                  static_cast<char>('0' + second / 10), static_cast<char>('0' + second % 10), '.',
                  static_cast<char>('0' + millisecond / 100), static_cast<char>('0' + millisecond / 10 % 10),
                  static_cast<char>('0' + millisecond % 10)};
  // The buffer has no terminator, so the length is given: 8 characters stop before the point, 12
  // include the milliseconds.
  return std::string(buf, withMillis ? 12 : 8);
}

}  // namespace

std::string formatTime24(const DateTime& t) {
  if (clockFields(t)) return clockText(t.hour, t.minute, t.second, 0, false);
  return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string formatTime12(const DateTime& t) {
  // Hours 0 and 12 both show as 12, and 13 shows as 01.
  const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return twoDigits(hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string formatTime12Millis(const DateTime& t) { return formatTime12(t) + " " + padInt(t.millisecond, 3); }
std::string formatTime24Millis(const DateTime& t) {
  if (clockFields(t)) return clockText(t.hour, t.minute, t.second, t.millisecond, true);
  return formatTime24(t) + "." + padInt(t.millisecond, 3);
}

std::string formatDateTime(const DateTime& t) {
  return twoDigits(t.month) + "/" + twoDigits(t.day) + "/" + padInt(t.year, 4) + " " + formatTime24(t);
}

}  // namespace tolvi::core
