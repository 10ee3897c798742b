/*
 * Small text conversions for the table: quotes stripped from names, the network state as a word,
 * and amounts written for the player or for the server.
 */
#include "tcp_utils.h"

#include "tcp_generic_strings.h"
#include "tolvi/core/format.h"
#include "tolvi/device/device.h"

namespace TeenPatti {

// Quotes inside the text stay, and a text made only of quotes ends up empty.
std::string TCP_Utils::TrimString(std::string_view value) {
  while (!value.empty() && value.front() == '"') value.remove_prefix(1);
  while (!value.empty() && value.back() == '"') value.remove_suffix(1);
  return std::string(value);
}

std::string TCP_Utils::ReconnectionReason() {
  auto* device = tolvi::device::Device::current();
  if (!device) return "null";
  switch (device->reachability()) {
    case tolvi::device::Reachability::NotReachable: return "none";
    case tolvi::device::Reachability::Carrier: return "MobileData";
    case tolvi::device::Reachability::LAN: return "wifi";
  }
  return "null";
}

std::string moneyText(double amount) {
  return TCP_GenericStrings::InOrUsMoneySign + tolvi::core::formatGrouped(amount, 2);
}

// For 1250.5 this gives "1250.50", with neither the sign nor the grouping of moneyText.
std::string amountText(double amount) { return tolvi::core::formatFixed(amount, 2); }

}  // namespace TeenPatti
