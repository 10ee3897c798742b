#pragma once
// From a message's name to its one handler.
//
//   MessageRouter router("CallBreak_SocketEventReceiver");
//   router.add("SIGNUP", [&](std::string_view message) { SetSignUpdata(message); });
//   router.ignore("DONE");
//   router.route(name, message);
//
// Rules:
// - Names match exactly (letter case included). `resolve_name`, when set, maps a name first
//   (Swapfire takes the number of a member for its name); it returns the name itself or a view
//   that stays valid (a name table's entry).
// - An ignored name is dropped without a line. Any other unknown name goes to `on_unknown`; by
//   default an error line names it (at most 80 characters of it) and the message is dropped.
// - `on_route` runs before every handler (the games' per-message log lines and counters).
// - Guarded handlers (the default) run inside a guard: an exception is logged through
//   `on_failure` (by default an error line with the name and the exception's text) and the
//   handler stops where it failed, keeping what it had written; `route` still counts it as
//   routed. An unguarded handler's exception passes to the caller (the Socket.IO client logs it
//   and the connection stays).
// - A route added again replaces the earlier one; a handler must not replace or remove its own
//   route while it runs.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tolvi::gamenet {

class MessageRouter {
 public:
  using Handler = std::function<void(std::string_view message)>;
  enum class Guard { On, Off };

  explicit MessageRouter(std::string logTag = "MessageRouter");

  std::function<std::string_view(std::string_view name)> resolve_name;
  std::function<void(std::string_view name, std::string_view message)> on_route;
  std::function<void(std::string_view name, std::string_view message)> on_unknown;
  std::function<void(std::string_view name, std::string_view what)> on_failure;

  void add(std::string name, Handler handler, Guard guard = Guard::On);
  void ignore(std::string name);
  bool has(std::string_view name) const;

  // True when a handler ran (or failed in its guard); false for an ignored or unknown name.
  bool route(std::string_view name, std::string_view message);

 private:
  struct Route {
    Handler handler;
    Guard guard = Guard::On;
    bool ignored = false;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::string logTag_;
  std::unordered_map<std::string, Route, Hash, std::equal_to<>> routes_;
};

}  // namespace tolvi::gamenet
