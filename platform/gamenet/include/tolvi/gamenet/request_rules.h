#pragma once
// How each request of a game goes out: with or without an acknowledgement, volatile or plain.
//
//   RequestRules rules{.others = {.ack = false, .volatileEmit = false}};
//   rules.set("SIGN_UP", {.ack = true});
//
// Rules:
// - A request name without a rule of its own takes `others`.
// - A request that asks for an acknowledgement asks for it even when the sender gives no handler;
//   the answer is then dropped.
// - Volatile: sent only while the socket is connected and its transport writable, never kept.
//   Plain: sent while connected (kept for the next connect only with `keepPlainSends`).

#include <map>
#include <string>
#include <string_view>

namespace tolvi::gamenet {

struct RequestRule {
  bool ack = false;
  bool volatileEmit = false;
  bool operator==(const RequestRule&) const = default;
};

struct RequestRules {
  RequestRule others;
  std::map<std::string, RequestRule, std::less<>> byName;

  void set(std::string name, RequestRule rule) { byName.insert_or_assign(std::move(name), rule); }
  const RequestRule& rule(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? others : it->second;
  }
};

}  // namespace tolvi::gamenet
