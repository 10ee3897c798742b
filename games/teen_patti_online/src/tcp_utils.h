#pragma once
// Small helpers of the whole table: event-name trimming, reading a message text into its record
// (with one log line naming the handler when the text does not fit), the device's reachability as
// the table names it, and the table's fixed texts.

#include <optional>
#include <string>
#include <string_view>

#include "tcp_message_records.h"
#include "tolvi/core/log.h"
#include "tolvi/json/json.h"

namespace TeenPatti {

struct TCP_Constants {
  static constexpr std::string_view IN_Chaal = "CHAAL";
  static constexpr std::string_view IN_Pack = "PACK";
  static constexpr std::string_view IN_MoneySign = "\u20B9";
};

class TCP_Utils {
 public:
  // The text with every double quote at either end removed.
  static std::string TrimString(std::string_view value);

  // The record read from `text`; none (after an error line naming `who`) when the text is no JSON
  // object or a member has the wrong type.
  template <class T>
  static std::optional<T> ConvertStringToModelClass(std::string_view text, std::string_view who) {
    auto read = tolvi::json::read<T>(text);
    if (!read.ok()) {
      tolvi::core::logError(std::string(who) + " || the message does not fit its record: " + read.error());
      return std::nullopt;
    }
    return std::move(read.value());
  }

  // "none", "MobileData", "wifi", or "null" without a device.
  static std::string ReconnectionReason();
  static std::string IsInternet() { return ReconnectionReason(); }
};

// The money sign, then the amount grouped with two decimals ("₹1,250.50").
std::string moneyText(double amount);
// An amount as the server reads it: two decimals, no grouping ("12.50").
std::string amountText(double amount);

}  // namespace TeenPatti
