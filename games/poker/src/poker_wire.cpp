/*
 * Picks single members out of JSON text by walking it once with a scanner, so no tree is built.
 * `memberText` is the two-key walk with only its first result used, and `takeValue` turns the
 * value at the scanner into text. A syntax error at any point discards what was already found.
 */
#include "poker_wire.h"

#include "tolvi/json/scanner.h"

namespace Merge_Poker {

std::string_view trimQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

namespace {

// The value at the scanner as `memberText` gives it; false on a syntax error.
bool takeValue(tolvi::json::Scanner& scanner, std::optional<std::string>& out) {
  const tolvi::json::Token token = scanner.peek();
  if (token == tolvi::json::Token::String) {
    std::string content;
    if (!scanner.readString(content)) return false;
    out = std::move(content);
    return true;
  }
  // The start is noted before the value is skipped, so the slice between the two offsets is the
  // value as written: 1.50 stays "1.50".
  const std::size_t from = scanner.offset();
  if (!scanner.skipValue()) return false;
  if (token == tolvi::json::Token::Null) {
    // Clearing matters for duplicate keys: a later null removes the text an earlier member left.
    out.reset();
    return true;
  }
  std::string_view raw = scanner.slice(from, scanner.offset());
  // The noted offset may lie before the blanks that follow the colon, so they are cut from the
  // front.
  while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t' || raw.front() == '\n' || raw.front() == '\r')) {
    raw.remove_prefix(1);
  }
  out = std::string(raw);
  return true;
}

}  // namespace

std::pair<std::optional<std::string>, std::optional<std::string>> memberTexts(std::string_view object,
                                                                              std::string_view first,
                                                                              std::string_view second) {
  std::pair<std::optional<std::string>, std::optional<std::string>> found;
  tolvi::json::Scanner scanner(object);
  if (scanner.peek() != tolvi::json::Token::Object || !scanner.enterObject()) return {};
  bool firstMember = true;
  std::string_view name;
  std::string scratch;
  while (scanner.nextMember(firstMember, name, scratch)) {
    // A name equal to both keys fills only the first slot.
    std::optional<std::string>* slot = name == first ? &found.first : name == second ? &found.second : nullptr;
    if (slot == nullptr) {
      if (!scanner.skipValue()) return {};
    } else if (!takeValue(scanner, *slot)) {
      return {};
    }
  }
  // The loop also ends on an error, so that is asked first; `finish` then refuses text after the
  // closing brace.
  if (scanner.failed() || !scanner.finish()) return {};
  return found;
}

std::optional<std::string> memberText(std::string_view object, std::string_view key) {
  return memberTexts(object, key, {}).first;
}

bool isObject(std::string_view object) {
  tolvi::json::Scanner scanner(object);
  // `skipValue` would accept a number or an array too, so the kind is checked beforehand.
  if (scanner.peek() != tolvi::json::Token::Object) return false;
  return scanner.skipValue() && scanner.finish();
}

}  // namespace Merge_Poker
