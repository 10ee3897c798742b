#pragma once
// Enumerations by member name. A game gives its enum a name table, found by argument-dependent
// lookup, and the helpers and the record reader/writer use it:
//
//   enum class Event { Done, HEART_BEAT, SIGNUP };
//   constexpr json::EnumName<Event> kEventNames[] = {
//       {"Done", Event::Done}, {"HEART_BEAT", Event::HEART_BEAT}, {"SIGNUP", Event::SIGNUP}};
//   constexpr std::span<const json::EnumName<Event>> enumNames(Event) { return kEventNames; }
//
// Rules: names match exactly (letter case included); a decimal value matches the member with that
// value; anything else is unknown and gives the caller's fallback. As a record field an enum
// reads from its name or its value, an unknown one is a wrong type, and it is written as its name.

#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace tolvi::json {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { enumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
  for (const auto& entry : enumNames(E{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
E enumFromName(std::string_view name, E fallback) {
  return enumFromName<E>(name).value_or(fallback);
}

template <NamedEnum E>
std::optional<E> enumFromValue(long long value) {
  for (const auto& entry : enumNames(E{})) {
    if (static_cast<long long>(entry.value) == value) return entry.value;
  }
  return std::nullopt;
}

// A member name, or the decimal value of a member ("SIGNUP" or "2").
template <NamedEnum E>
E enumFromNameOrNumber(std::string_view text, E fallback) {
  if (auto byName = enumFromName<E>(text)) return *byName;
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return fallback;
  return enumFromValue<E>(value).value_or(fallback);
}

// The member's name; "" for a value without one.
template <NamedEnum E>
std::string_view enumName(E value) {
  for (const auto& entry : enumNames(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace tolvi::json
