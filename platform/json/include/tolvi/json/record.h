#pragma once
// Declaring a JSON record: the fields are named once, in declaration order, and that one list
// gives both the typed reader and the writer.
//
//   struct Seat {
//     json::Text userId, username;
//     int seatIndex = 0;
//     TOLVI_JSON_FIELDS(Seat, userId, username, seatIndex)
//   };
//
// The key of each field is the member's name. Where a key is no C++ name, or a key is written
// twice (the same key for two members), list the fields by hand:
//
//   static constexpr auto jsonFields() {
//     return json::fields(json::field("variant", &SignUp::variant),
//                         json::field("variant", &SignUp::variantAgain));
//   }
//
// Field types: bool, int (32-bit), std::int64_t, float, double, std::string, json::Text (absent
// kept apart from ""), json::JsonText, json::Value (any JSON value), records, enums with names
// (enum_names.h), std::vector of any of them (lists of lists too) and std::optional of any of them
// (absent when missing). Options of the record: options.h.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace tolvi::json {

template <class T, class M>
struct Field {
  std::string_view name;
  M T::*member;
};

template <class T, class M>
constexpr Field<T, M> field(std::string_view name, M T::*member) {
  return {name, member};
}

template <class... F>
constexpr auto fields(F... f) {
  return std::make_tuple(f...);
}

template <class T>
concept Record = requires { T::jsonFields(); };

template <class T>
concept HasRecordOptions = requires { T::jsonOptions; };

namespace detail {
struct FieldListEnd {};
}  // namespace detail

}  // namespace tolvi::json

// Expands `m(x)` for every further argument (up to 256).
#define TOLVI_JSON_PARENS_ ()
#define TOLVI_JSON_EXPAND_(...) TOLVI_JSON_EXPAND4_(TOLVI_JSON_EXPAND4_(TOLVI_JSON_EXPAND4_(TOLVI_JSON_EXPAND4_(__VA_ARGS__))))
#define TOLVI_JSON_EXPAND4_(...) TOLVI_JSON_EXPAND3_(TOLVI_JSON_EXPAND3_(TOLVI_JSON_EXPAND3_(TOLVI_JSON_EXPAND3_(__VA_ARGS__))))
#define TOLVI_JSON_EXPAND3_(...) TOLVI_JSON_EXPAND2_(TOLVI_JSON_EXPAND2_(TOLVI_JSON_EXPAND2_(TOLVI_JSON_EXPAND2_(__VA_ARGS__))))
#define TOLVI_JSON_EXPAND2_(...) TOLVI_JSON_EXPAND1_(TOLVI_JSON_EXPAND1_(TOLVI_JSON_EXPAND1_(TOLVI_JSON_EXPAND1_(__VA_ARGS__))))
#define TOLVI_JSON_EXPAND1_(...) __VA_ARGS__
#define TOLVI_JSON_FOR_EACH_(m, ...) __VA_OPT__(TOLVI_JSON_EXPAND_(TOLVI_JSON_FOR_EACH_STEP_(m, __VA_ARGS__)))
#define TOLVI_JSON_FOR_EACH_STEP_(m, x, ...) m(x) __VA_OPT__(TOLVI_JSON_FOR_EACH_AGAIN_ TOLVI_JSON_PARENS_ (m, __VA_ARGS__))
#define TOLVI_JSON_FOR_EACH_AGAIN_() TOLVI_JSON_FOR_EACH_STEP_
#define TOLVI_JSON_FIELD_(member) ::tolvi::json::field(#member, &TolviJsonSelf_::member),

// Declares the record's fields inside its class body: the type, then its members in order.
#define TOLVI_JSON_FIELDS(Type, ...)                                                   \
  static constexpr auto jsonFields() {                                                 \
    using TolviJsonSelf_ = Type;                                                       \
    return std::make_tuple(TOLVI_JSON_FOR_EACH_(TOLVI_JSON_FIELD_, __VA_ARGS__)        \
                               ::tolvi::json::detail::FieldListEnd{});                 \
  }
