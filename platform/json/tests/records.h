#pragma once
// Records shared by the JSON tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace tolvi::json::testing {

enum class Event { Done, HEART_BEAT, SIGNUP };
inline constexpr EnumName<Event> kEventNames[] = {
    {"Done", Event::Done}, {"HEART_BEAT", Event::HEART_BEAT}, {"SIGNUP", Event::SIGNUP}};
constexpr std::span<const EnumName<Event>> enumNames(Event) { return kEventNames; }

struct Inner {
  int a = 0;
  Text s;
  TOLVI_JSON_FIELDS(Inner, a, s)
};

// Every field kind; declares no options, so a test's `read(text, options)` decides them.
struct Every {
  bool b = false;
  int i = 0;
  std::int64_t l = 0;
  float f = 0;
  double d = 0;
  std::string str;
  Text text;
  Inner inner;
  std::optional<Inner> maybe;
  std::vector<int> ints;
  std::vector<std::vector<int>> grid;
  std::vector<Inner> list;
  Value any;
  JsonText raw;
  Event en = Event::Done;
  std::optional<int> oi;
  float seat = 10000;
  TOLVI_JSON_FIELDS(Every, b, i, l, f, d, str, text, inner, maybe, ints, grid, list, any, raw, en, oi,
                    seat)
};

}  // namespace tolvi::json::testing
