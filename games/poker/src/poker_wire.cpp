#include "poker_wire.h"

#include "tolvi/json/scanner.h"

namespace Merge_Poker {

std::string_view trimQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

std::optional<std::string> memberText(std::string_view object, std::string_view key) {
  tolvi::json::Scanner scanner(object);
  if (scanner.peek() != tolvi::json::Token::Object || !scanner.enterObject()) return std::nullopt;
  std::optional<std::string> found;
  bool first = true;
  std::string_view name;
  std::string scratch;
  while (scanner.nextMember(first, name, scratch)) {
    if (name != key) {
      if (!scanner.skipValue()) return std::nullopt;
      continue;
    }
    const tolvi::json::Token token = scanner.peek();
    if (token == tolvi::json::Token::String) {
      std::string content;
      if (!scanner.readString(content)) return std::nullopt;
      found = std::move(content);
    } else {
      const std::size_t from = scanner.offset();
      if (!scanner.skipValue()) return std::nullopt;
      if (token == tolvi::json::Token::Null) {
        found.reset();
      } else {
        std::string_view raw = scanner.slice(from, scanner.offset());
        while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t' || raw.front() == '\n' || raw.front() == '\r')) {
          raw.remove_prefix(1);
        }
        found = std::string(raw);
      }
    }
  }
  if (scanner.failed() || !scanner.finish()) return std::nullopt;
  return found;
}

bool isObject(std::string_view object) {
  tolvi::json::Scanner scanner(object);
  if (scanner.peek() != tolvi::json::Token::Object) return false;
  return scanner.skipValue() && scanner.finish();
}

}  // namespace Merge_Poker
