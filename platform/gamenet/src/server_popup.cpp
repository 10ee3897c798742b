/*
 * Turns the server's popup data into a plan of buttons without touching any UI. planButtons()
 * checks the count against the slots, then gathers text, look and method by index, and stops at
 * the first missing entry with a message in problem.
 */
#include "tolvi/gamenet/server_popup.h"

namespace tolvi::gamenet {

namespace {

std::string noEntry(const char* list, std::size_t i) { return std::string(list) + " has no entry " + std::to_string(i); }

}  // namespace

PopupButtonPlan planButtons(const ServerPopupData& popup, std::size_t slots, std::array<std::string_view, 2> defaultLooks) {
  PopupButtonPlan plan;
  const int count = popup.buttonCounts;
  if (count < 0) {
    plan.problem = "buttonCounts " + std::to_string(count) + " is no count of buttons";
    return plan;
  }
  const auto n = static_cast<std::size_t>(count);
  if (n > slots) {
    plan.problem = "buttonCounts " + std::to_string(count) + " is more than the popup's " + std::to_string(slots) + " buttons";
    return plan;
  }
  // Looks and methods are read for one or two buttons; with three or more, the plan carries just
  // their texts.
  plan.wired = n == 1 || n == 2;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= popup.button_text.size()) {
      // Buttons gathered before the gap stay in the plan, so problem must be checked before
      // buttons are used.
      plan.problem = noEntry("button_text", i);
      return plan;
    }
    PopupButton button{popup.button_text[i].str(), {}, {}};
    if (plan.wired) {
      if (popup.button_color) {
        if (i >= popup.button_color->size()) {
          plan.problem = noEntry("button_color", i);
          return plan;
        }
        button.look = (*popup.button_color)[i].str();
      } else {
        // wired limits i to 0 or 1, which keeps it inside the two default looks.
        button.look = std::string(defaultLooks[i]);
      }
      if (i >= popup.button_methods.size()) {
        plan.problem = noEntry("button_methods", i);
        return plan;
      }
      button.method = popup.button_methods[i].str();
    }
    plan.buttons.push_back(std::move(button));
  }
  return plan;
}

}  // namespace tolvi::gamenet
