#include "tolvi/core/redaction.h"

#include <array>

namespace tolvi::core {
namespace {

constexpr std::array<std::string_view, 4> kSecretKeys = {"token", "accesstoken", "acesstoken",
                                                         "authtoken"};

static_assert([] {
  for (auto key : kSecretKeys) {
    if (key[0] != 't' && key[0] != 'a') return false;
  }
  return true;
}(), "keyAt's first-letter filter names the first letters of the keys");

// Names and letter case are ASCII; these run for every character of every log line.
constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view key) {
  if (text.size() - at < key.size()) return false;
  for (std::size_t k = 0; k < key.size(); ++k) {
    if (lowerAscii(text[at + k]) != key[k]) return false;
  }
  return true;
}

// Length of the secret key that starts at `at` as a whole name, or 0.
std::size_t keyAt(std::string_view text, std::size_t at) {
  const char first = lowerAscii(text[at]);
  if (first != 't' && first != 'a') return 0;  // every key starts with one of these
  if (at > 0 && isNameChar(text[at - 1])) return 0;
  for (auto key : kSecretKeys) {
    if (startsWithNoCase(text, at, key)) {
      std::size_t end = at + key.size();
      if (end < text.size() && isNameChar(text[end])) continue;
      return key.size();
    }
  }
  return 0;
}

std::size_t backslashesBefore(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at > n && text[at - 1 - n] == '\\') ++n;
  return n;
}

// True when text[at..] is exactly `escapes` backslashes followed by `quote`.
bool quoteAt(std::string_view text, std::size_t at, std::size_t escapes, char quote) {
  if (at + escapes >= text.size()) return false;
  for (std::size_t k = 0; k < escapes; ++k) {
    if (text[at + k] != '\\') return false;
  }
  return text[at + escapes] == quote;
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A quoted member `"key": "value"` at the escaping level of the quote before the key.
bool quotedValue(std::string_view text, std::size_t keyBegin, std::size_t keyEnd, Span& value) {
  if (keyBegin == 0) return false;
  char quote = text[keyBegin - 1];
  if (quote != '"' && quote != '\'') return false;
  std::size_t escapes = backslashesBefore(text, keyBegin - 1);
  if (!quoteAt(text, keyEnd, escapes, quote)) return false;
  std::size_t at = skipSpaces(text, keyEnd + escapes + 1);
  if (at >= text.size() || text[at] != ':') return false;
  at = skipSpaces(text, at + 1);
  if (!quoteAt(text, at, escapes, quote)) return false;
  std::size_t begin = at + escapes + 1;
  // The value ends at a quote preceded by exactly `escapes` backslashes.
  for (std::size_t k = begin; k < text.size(); ++k) {
    if (text[k] != quote) continue;
    std::size_t run = backslashesBefore(text, k);
    if (run == escapes && k >= begin + escapes) {
      value = {begin, k - escapes};
      return true;
    }
  }
  value = {begin, text.size()};
  return true;
}

// A query parameter `?key=value` or `&key=value`.
bool queryValue(std::string_view text, std::size_t keyBegin, std::size_t keyEnd, Span& value) {
  if (keyEnd >= text.size() || text[keyEnd] != '=') return false;
  if (keyBegin > 0) {
    char before = text[keyBegin - 1];
    if (before != '?' && before != '&' && before != ';' && before != ' ') return false;
  }
  std::size_t end = keyEnd + 1;
  while (end < text.size()) {
    char c = text[end];
    if (c == '&' || c == '#' || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == ' ' ||
        (c >= '\t' && c <= '\r')) {
      break;
    }
    ++end;
  }
  value = {keyEnd + 1, end};
  return true;
}

std::string redactKeys(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::size_t length = keyAt(text, at);
    if (length == 0) continue;
    Span value;
    if (quotedValue(text, at, at + length, value) || queryValue(text, at, at + length, value)) {
      out.append(text.substr(copied, value.begin - copied));
      out.append("***");
      copied = value.end;
      at = value.end > at ? value.end - 1 : at;
    }
  }
  out.append(text.substr(copied));
  return out;
}

void replaceAll(std::string& text, std::string_view secret) {
  std::size_t at = 0;
  while ((at = text.find(secret, at)) != std::string::npos) {
    text.replace(at, secret.size(), "***");
    at += 3;
  }
}

}  // namespace

std::string redactSecrets(std::string_view text, const std::vector<std::string>& secrets) {
  std::string out = redactKeys(text);
  for (const auto& secret : secrets) {
    if (secret.size() >= 4) replaceAll(out, secret);
  }
  return out;
}

}  // namespace tolvi::core
