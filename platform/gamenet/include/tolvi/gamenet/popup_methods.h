#pragma once
// The client methods a server popup's buttons may name: a fixed allow-list that the game
// registers. Outside input never chooses what code runs beyond it.
//
//   PopupMethods methods(*this, "CallBreak_AllPopupHandler || PopupButtonClick");
//   methods.add("ExitBtnClick", [this] { ExitBtnClick(); });
//   methods.call(name);  // on the next frame
//
// Rules:
// - `call` looks the name up (exactly, letter case included) and runs the method on the next
//   frame, as a routine of the owner: it does not run when the owner is destroyed or hidden
//   before then. An unknown name is logged as an error and does nothing.
// - The owner outlives this object (make it a member of the owner).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tolvi/core/component.h"

namespace tolvi::gamenet {

class PopupMethods {
 public:
  explicit PopupMethods(core::Component& owner, std::string logTag = "PopupMethods");

  void add(std::string name, std::function<void()> method);
  bool has(std::string_view name) const;
  // False for a name outside the list.
  bool call(std::string_view name);

 private:
  core::Component& owner_;
  std::string logTag_;
  std::map<std::string, std::function<void()>, std::less<>> methods_;
};

}  // namespace tolvi::gamenet
