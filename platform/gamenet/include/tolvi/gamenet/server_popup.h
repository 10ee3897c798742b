#pragma once
// The server popup as the games' servers send it: whether to show, a type, a title, a message, a
// button count and per button a text, a colour name and the name of a client method. Dominoes
// sends the reduced form (show, type, message, action), read by the same record.
//
// Rules:
// - Read leniently (`kServerPopupReadOptions`): keys exact first, otherwise regardless of letter
//   case; a field of the wrong type keeps its default (the read lists a warning); a number in a
//   text field reads as its text. `button_color` stays absent when the server sends none.
// - `planButtons` is the common popup's button rule: `buttonCounts` labelled buttons, which must
//   fit the popup's buttons and the text list; with one or two buttons each also gets a look (its
//   entry of `button_color`, or "red" then "green" when the list is absent) and a method (its
//   entry of `button_methods`); with any other count they get neither. Anything that does not
//   fit is a `problem`, and the popup is not to be opened. What a method name may call is the
//   game's allow-list (popup_methods.h).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/json/json.h"

namespace tolvi::gamenet {

inline constexpr json::RecordOptions kServerPopupReadOptions{
    .keys = json::KeyMatch::ExactThenCaseInsensitive, .wrongType = json::WrongType::FieldDefault, .numberToText = true};

struct ServerPopupData {
  bool isPopup = false;
  json::Text popupType, title, message;
  int buttonCounts = 0;
  std::vector<json::Text> button_text;
  std::optional<std::vector<json::Text>> button_color;
  std::vector<json::Text> button_methods;
  bool showLoader = false;
  json::Text action;
  TOLVI_JSON_FIELDS(ServerPopupData, isPopup, popupType, title, message, buttonCounts, button_text, button_color,
                    button_methods, showLoader, action)
};

struct PopupButton {
  std::string text;
  std::string look;    // a colour name; empty when the buttons are not wired
  std::string method;  // empty when the buttons are not wired
};

struct PopupButtonPlan {
  std::vector<PopupButton> buttons;  // the buttons to show, in order
  bool wired = false;                // looks and methods are set (one or two buttons)
  std::string problem;               // not empty: the popup does not open
  bool ok() const { return problem.empty(); }
};

PopupButtonPlan planButtons(const ServerPopupData& popup, std::size_t slots,
                            std::array<std::string_view, 2> defaultLooks = {"red", "green"});

}  // namespace tolvi::gamenet
