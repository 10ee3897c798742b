#include "tolvi/core/redaction.h"

#include <array>
#include <bit>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What may stand before a key that is redacted: the quote of a quoted member, or what comes before
// a query parameter (`quotedValue`, `queryValue`).
constexpr bool opensKey(char c) { return c == '"' || c == '\'' || c == '?' || c == '&' || c == ';' || c == ' '; }

constexpr bool startsKey(char c) { return lowerAscii(c) == 't' || lowerAscii(c) == 'a'; }

// The first place from `from` (1 or more) where a key may start: after a character that opens one,
// on a key's first letter; the text's size when there is none. Log lines are long and keys rare,
// so the search takes sixteen places at a time where it can.
std::size_t nextKeyStart(std::string_view text, std::size_t from) {
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t p = from - 1;  // the place of the character before
#if defined(__SSE2__)
  const __m128i caseBit = _mm_set1_epi8(0x20);
  const auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  while (p + 17 <= size) {
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const __m128i first = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + 1)), caseBit);
    const __m128i opens = _mm_or_si128(_mm_or_si128(_mm_or_si128(is(before, '"'), is(before, '\'')), _mm_or_si128(is(before, '?'), is(before, '&'))),
                                       _mm_or_si128(is(before, ';'), is(before, ' ')));
    const __m128i letters = _mm_or_si128(is(first, 't'), is(first, 'a'));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(opens, letters)));
    if (mask != 0) return p + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
    p += 16;
  }
#endif
  for (; p + 1 < size; ++p) {
    if (opensKey(data[p]) && startsKey(data[p + 1])) return p + 1;
  }
  return size;
}

// Every key ends in "token": a text without it, in any letter case, has no key to redact. Most log
// lines have none, and a "k" is rare, so the search looks for that letter thirty-two places at a time.
static_assert([] {
  for (auto key : kSecretKeys) {
    if (!key.ends_with("token")) return false;
  }
  return true;
}(), "mayHoldKey looks for the \"token\" every key ends in");

bool mayHoldKey(std::string_view text) {
  const char* data = text.data();
  const std::size_t size = text.size();
  const auto tokenAround = [&](std::size_t k) {  // text[k] is a "k"
    return k >= 2 && k + 2 < size && lowerAscii(data[k - 2]) == 't' && lowerAscii(data[k - 1]) == 'o' &&
           lowerAscii(data[k + 1]) == 'e' && lowerAscii(data[k + 2]) == 'n';
  };
#if defined(__SSE2__)
  if (size >= 16) {
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i k = _mm_set1_epi8('k');
    const auto ks = [&](std::size_t at) {
      return _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)), caseBit), k);
    };
    const auto anyToken = [&](std::size_t at, unsigned mask) {  // bit i: a "k" at at + i
      for (; mask != 0; mask &= mask - 1) {
        if (tokenAround(at + static_cast<std::size_t>(std::countr_zero(mask)))) return true;
      }
      return false;
    };
    std::size_t p = 0;
    for (; p + 32 <= size; p += 32) {
      const __m128i low = ks(p);
      const __m128i high = ks(p + 16);
      if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0) continue;
      if (anyToken(p, static_cast<unsigned>(_mm_movemask_epi8(low))) ||
          anyToken(p + 16, static_cast<unsigned>(_mm_movemask_epi8(high)))) {
        return true;
      }
    }
    if (p + 16 <= size) {
      if (anyToken(p, static_cast<unsigned>(_mm_movemask_epi8(ks(p))))) return true;
      p += 16;
    }
    if (p < size) {  // the last few, in sixteen places that end with the text (those before p masked off)
      const std::size_t at = size - 16;
      const std::size_t seen = p - at;
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ks(at))) >> seen << seen;
      if (anyToken(at, mask)) return true;
    }
    return false;
  }
#endif
  for (std::size_t p = 0; p < size; ++p) {
    if (lowerAscii(data[p]) == 'k' && tokenAround(p)) return true;
  }
  return false;
}

// Into `out` (emptied first; never `text`'s own buffer).
void redactKeys(std::string_view text, std::string& out) {
  if (!mayHoldKey(text)) {
    out.assign(text.data(), text.size());
    return;
  }
  out.clear();
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t at = 0;  // a key is looked for at the start and wherever nextKeyStart finds one may be
  while (at < text.size()) {
    std::size_t next = at + 1;
    if (std::size_t length = keyAt(text, at); length != 0) {
      Span value;
      if (quotedValue(text, at, at + length, value) || queryValue(text, at, at + length, value)) {
        out.append(text.substr(copied, value.begin - copied));
        out.append("***");
        copied = value.end;
        next = value.end > at ? value.end : at + 1;
      }
    }
    at = next < text.size() ? nextKeyStart(text, next) : text.size();
  }
  out.append(text.substr(copied));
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
  std::string out;
  redactSecrets(text, secrets, out);
  return out;
}

void redactSecrets(std::string_view text, const std::vector<std::string>& secrets, std::string& out) {
  const std::less_equal<const char*> notAfter;
  if (!text.empty() && notAfter(out.data(), text.data()) && notAfter(text.data(), out.data() + out.size())) {
    // The text lies in `out` itself: redacted from a copy.
    const std::string copy(text);
    redactSecrets(copy, secrets, out);
    return;
  }
  redactKeys(text, out);
  for (const auto& secret : secrets) {
    if (secret.size() >= 4) replaceAll(out, secret);
  }
}

}  // namespace tolvi::core
