#pragma once
// Number, duration, boolean and date texts, the same on every machine.
//
// Rules:
// - Invariant culture: digits 0-9, "." as the decimal point, "," as the group separator, no locale
//   is ever consulted; parsing follows the same rules (std::from_chars underneath).
// - Rounding of the fixed forms (fixed, grouped, upToDecimals, noLeadingZero): the value is first
//   taken to 15 significant digits, then rounded half away from zero at the last decimal kept, so
//   1.005 gives "1.01" and 2.675 gives "2.68" as a reader of the decimal text expects.
//   `Rounding::HalfEven` (banker's rounding) is used only where a caller asks for it.
// - A result that rounds to zero has no minus sign ("-0.001" fixed to 2 gives "0.00").
// - NaN and infinities are "NaN", "Infinity" and "-Infinity" in every form.
// - General form: up to 15 significant digits for a double (7 for a float), trailing zeros and a
//   bare point dropped ("10", "12.5"), the exponent form ("1E+15", "1.5E-06") when the decimal
//   exponent is at least the digit count (15, or 7 for a float) or below -5.
// - Durations below zero read as zero.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvi::core {

enum class Rounding { HalfAwayFromZero, HalfEven };

// "F2", "F0", "0.0" (1 decimal) and "0." (no decimals): 1234.5 → "1234.50".
std::string formatFixed(double value, int decimals, Rounding rounding = Rounding::HalfAwayFromZero);
// "n2": 1234.5 → "1,234.50", -0.5 → "-0.50".
std::string formatGrouped(double value, int decimals, Rounding rounding = Rounding::HalfAwayFromZero);
// "0.##": at most `decimals` decimals, trailing zeros and a bare point dropped: 12.50 → "12.5".
std::string formatUpToDecimals(double value, int decimals = 2,
                               Rounding rounding = Rounding::HalfAwayFromZero);
// ".00": exactly `decimals` decimals, an integer part of zero left out: 0.5 → ".50".
std::string formatNoLeadingZero(double value, int decimals = 2,
                                Rounding rounding = Rounding::HalfAwayFromZero);
// General form of a double / of a float (see the rules above).
std::string formatGeneral(double value);
std::string formatGeneral(float value);

// The value rounded to `decimals` decimals with the rule above, as a number.
double roundTo(double value, int decimals, Rounding rounding = Rounding::HalfAwayFromZero);
// Banker's rounding to a whole number (2.5 → 2, 3.5 → 4), clamped to the int range.
int roundToEvenInt(double value);
// The smallest whole number not below the value, clamped to the int range.
int ceilToInt(double value);

// "D2", "D3", "{0:00}": at least `width` digits, zeros in front; a minus sign before them.
std::string padInt(long long value, int width);
// "{0:0}:{1:00}" of whole seconds: 65 → "1:05", 3600 → "60:00".
std::string minutesSeconds(long long totalSeconds);
// "mm:ss": 65 → "01:05".
std::string minutesSecondsPadded(long long totalSeconds);

// "True" / "False".
std::string_view boolText(bool value);

// Whole text as a number: optional blanks around it, an optional sign; nothing else.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// The rupee sign, U+20B9, in UTF-8.
inline constexpr std::string_view kRupeeSign = "\xE2\x82\xB9";

// A local date and time broken into its parts.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};
DateTime localDateTime(std::chrono::system_clock::time_point when);
DateTime localNow();

// "HH:mm:ss" (24 h).
std::string formatTime24(const DateTime& t);
// "hh:mm:ss" (12 h, no AM/PM; 0 h and 12 h are "12").
std::string formatTime12(const DateTime& t);
// "hh:mm:ss fff".
std::string formatTime12Millis(const DateTime& t);
// "HH:mm:ss.fff", also "{0:D2}:{1:D2}:{2:D2}.{3:D3}" of the parts.
std::string formatTime24Millis(const DateTime& t);
// The general date and time: "MM/dd/yyyy HH:mm:ss".
std::string formatDateTime(const DateTime& t);

}  // namespace tolvi::core
