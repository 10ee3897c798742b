#pragma once
// The machinery behind `read` and `write`: one reader and one writer per field type, and the
// field table of each record type, made once from its declaration. Games use reader.h/writer.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "tolvi/json/enum_names.h"
#include "tolvi/json/options.h"
#include "tolvi/json/record.h"
#include "tolvi/json/scanner.h"
#include "tolvi/json/text.h"
#include "tolvi/json/value.h"

namespace tolvi::json {

class ReadContext;
class WriteContext;

// The member types the record loop reads in place, by the member's offset, without the call
// through `FieldEntry::read`: most members of a message are of these.
enum class FieldKind : std::uint8_t { Other, Bool, Int32, Int64, Float, Double, String, Text };

struct FieldEntry {
  std::string_view name;
  bool (*read)(void* record, ReadContext& cx);
  void (*reset)(void* record);
  void (*write)(const void* record, WriteContext& cx);
  std::size_t sameName = 0;      // the first field with this exact name
  std::size_t sameFolded = 0;    // the first field with this name regardless of case
  bool plainName = false;        // no quote, backslash or control character: its key is matched as written
  FieldKind kind = FieldKind::Other;
  std::size_t offset = 0;        // of the member within the record (kinds other than Other)
};

struct RecordTable {
  const FieldEntry* fields = nullptr;
  std::size_t count = 0;
  const RecordOptions* options = nullptr;  // null: those of the holder
};

class ReadContext {
 public:
  ReadContext(std::string_view text, const RecordOptions& top) : scanner(text), options(&top) {}

  Scanner scanner;
  const RecordOptions* options;
  std::string error;                   // what went wrong at the failing value
  std::vector<std::string> pathParts;  // from the failing value outwards
  std::vector<std::string> warnings;
  std::string keyScratch;
  int depth = 0;

  // Records a wrong type and returns false.
  bool wrongType(std::string_view expected, Token found);
  bool fail(std::string error);
  // The error with its path ("data.seats[2].seatIndex: expected ...").
  std::string describe() const;
  // Puts the name of the field or the index of the element that holds them before warnings[from..].
  void prefixWarnings(std::size_t from, std::string_view part);
  void prefixWarnings(std::size_t from, std::size_t index);
  static std::string joinPath(const std::vector<std::string>& parts);
  static std::string indexPart(std::size_t index);  // "[2]"
};

class WriteContext {
 public:
  WriteContext(std::string& o, const RecordOptions& top) : out(o), options(&top) {}
  std::string& out;
  const RecordOptions* options;
};

// Leaves (reader.cpp / writer.cpp).
bool readBool(bool& v, ReadContext& cx);
bool readInt32(std::int32_t& v, ReadContext& cx);
bool readInt64(std::int64_t& v, ReadContext& cx);
bool readFloat(float& v, ReadContext& cx);
bool readDouble(double& v, ReadContext& cx);
bool readString(std::string& v, ReadContext& cx);
bool readText(Text& v, ReadContext& cx);
bool readJsonText(JsonText& v, ReadContext& cx);
bool readAny(Value& v, ReadContext& cx);
bool readRecord(void* record, const RecordTable& table, ReadContext& cx);
// The token of an enum field: its name, its number, or a null that keeps the default.
enum class EnumForm { KeptDefault, Name, Number };
bool readEnumToken(std::string& name, std::int64_t& number, EnumForm& form, ReadContext& cx);
// Before a list: true and `isNull` for null; false (wrong type) for anything but an array.
bool enterList(bool& isNull, ReadContext& cx);

void writeBool(bool v, WriteContext& cx);
void writeInt(std::int64_t v, WriteContext& cx);
void writeFloat(float v, WriteContext& cx);
void writeDouble(double v, WriteContext& cx);
void writeString(std::string_view v, WriteContext& cx);
void writeText(const Text& v, WriteContext& cx);
void writeRecord(const void* record, const RecordTable& table, WriteContext& cx);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <Record T>
const RecordTable& tableOf();

template <class M>
bool readValue(M& m, ReadContext& cx) {
  if constexpr (std::is_same_v<M, bool>) {
    return readBool(m, cx);
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 4) {
    std::int32_t v = m;
    bool ok = readInt32(v, cx);
    m = v;
    return ok;
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 8) {
    std::int64_t v = m;
    bool ok = readInt64(v, cx);
    m = static_cast<M>(v);
    return ok;
  } else if constexpr (std::is_same_v<M, float>) {
    return readFloat(m, cx);
  } else if constexpr (std::is_same_v<M, double>) {
    return readDouble(m, cx);
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (cx.scanner.peek() == Token::String) return cx.scanner.readString(m);  // the common case
    return readString(m, cx);
  } else if constexpr (std::is_same_v<M, Text>) {
    if (cx.scanner.peek() == Token::String) return cx.scanner.readString(m.set());
    return readText(m, cx);
  } else if constexpr (std::is_same_v<M, JsonText>) {
    return readJsonText(m, cx);
  } else if constexpr (std::is_same_v<M, Value>) {
    return readAny(m, cx);
  } else if constexpr (IsOptional<M>::value) {
    if (cx.scanner.peek() == Token::Null) {
      m.reset();
      return cx.scanner.readLiteral(Token::Null);
    }
    if (!m) m.emplace();
    return readValue(*m, cx);
  } else if constexpr (IsVector<M>::value) {
    bool isNull = false;
    if (!enterList(isNull, cx)) return false;
    m.clear();
    if (isNull) return true;
    // Most lists of a message are short: a hand of cards, the seats of a table.
    if (m.capacity() == 0) m.reserve(sizeof(typename M::value_type) <= 32 ? 16 : 4);
    bool first = true;
    while (cx.scanner.nextElement(first)) {
      if constexpr (std::is_same_v<typename M::value_type, std::string>) {
        // Most lists of texts are short plain strings (card keys): made in place.
        if (std::string_view plain; cx.scanner.takePlainString(plain)) {
          m.emplace_back(plain);
          continue;
        }
      }
      const std::size_t warningsBefore = cx.warnings.size();
      const bool ok = readValue(m.emplace_back(), cx);
      if (cx.warnings.size() != warningsBefore) cx.prefixWarnings(warningsBefore, m.size() - 1);
      if (!ok) {
        cx.pathParts.push_back(ReadContext::indexPart(m.size() - 1));
        return false;
      }
    }
    return !cx.scanner.failed();
  } else if constexpr (Record<M>) {
    return readRecord(&m, tableOf<M>(), cx);
  } else if constexpr (NamedEnum<M>) {
    std::string name;
    std::int64_t number = 0;
    EnumForm form = EnumForm::KeptDefault;
    if (!readEnumToken(name, number, form, cx)) return false;
    if (form == EnumForm::KeptDefault) return true;
    auto found = form == EnumForm::Name ? enumFromName<M>(name) : enumFromValue<M>(number);
    if (!found) return cx.fail("unknown enumeration member");
    m = *found;
    return true;
  } else {
    static_assert(kUnsupported<M>, "not a JSON field type");
    return false;
  }
}

template <class M>
void writeValue(const M& m, WriteContext& cx) {
  if constexpr (std::is_same_v<M, bool>) {
    writeBool(m, cx);
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
    writeInt(static_cast<std::int64_t>(m), cx);
  } else if constexpr (std::is_same_v<M, float>) {
    writeFloat(m, cx);
  } else if constexpr (std::is_same_v<M, double>) {
    writeDouble(m, cx);
  } else if constexpr (std::is_same_v<M, std::string>) {
    writeString(m, cx);
  } else if constexpr (std::is_same_v<M, Text>) {
    writeText(m, cx);
  } else if constexpr (std::is_same_v<M, JsonText>) {
    writeText(m.text, cx);
  } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
    writeString(std::string_view(m), cx);
  } else if constexpr (std::is_same_v<M, Value>) {
    if (m.exists()) m.appendTo(cx.out);
    else cx.out += "null";
  } else if constexpr (IsOptional<M>::value) {
    if (m) {
      writeValue(*m, cx);
    } else {
      using Inner = typename M::value_type;
      if constexpr (std::is_same_v<Inner, std::string>) writeText(Text{}, cx);
      else writeValue(Inner{}, cx);
    }
  } else if constexpr (IsVector<M>::value) {
    cx.out += '[';
    bool first = true;
    for (const auto& element : m) {
      if (!first) cx.out += ',';
      first = false;
      writeValue(element, cx);
    }
    cx.out += ']';
  } else if constexpr (Record<M>) {
    writeRecord(&m, tableOf<M>(), cx);
  } else if constexpr (NamedEnum<M>) {
    writeString(enumName(m), cx);
  } else {
    static_assert(kUnsupported<M>, "not a JSON field type");
  }
}

namespace detail {

void linkNames(FieldEntry* entries, std::size_t count);

template <class T, std::size_t I>
bool readField(void* record, ReadContext& cx) {
  constexpr auto f = std::get<I>(T::jsonFields());
  return readValue(static_cast<T*>(record)->*(f.member), cx);
}

// Back to the member's initial value, taken from a fresh record (not a shared one: a json::Value
// copied from it would share its document).
template <class T, std::size_t I>
void resetField(void* record) {
  constexpr auto f = std::get<I>(T::jsonFields());
  T fresh{};
  static_cast<T*>(record)->*(f.member) = std::move(fresh.*(f.member));
}

template <class T, std::size_t I>
void writeField(const void* record, WriteContext& cx) {
  constexpr auto f = std::get<I>(T::jsonFields());
  writeValue(static_cast<const T*>(record)->*(f.member), cx);
}

template <class T>
constexpr std::size_t fieldCount() {
  using Tuple = decltype(T::jsonFields());
  constexpr std::size_t n = std::tuple_size_v<Tuple>;
  if constexpr (n > 0 && std::is_same_v<std::tuple_element_t<n - 1, Tuple>, FieldListEnd>) {
    return n - 1;
  } else {
    return n;
  }
}

template <class M>
constexpr FieldKind kindOf() {
  if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
  else if constexpr (std::is_same_v<M, std::int32_t>) return FieldKind::Int32;
  else if constexpr (std::is_same_v<M, std::int64_t>) return FieldKind::Int64;
  else if constexpr (std::is_same_v<M, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<M, double>) return FieldKind::Double;
  else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
  else if constexpr (std::is_same_v<M, Text>) return FieldKind::Text;
  else return FieldKind::Other;
}

// `probe` is a record made once for the table, to find where the member lies.
template <class T, std::size_t I>
FieldEntry makeEntry(const T& probe) {
  constexpr auto f = std::get<I>(T::jsonFields());
  using M = std::remove_cvref_t<decltype(probe.*(f.member))>;
  FieldEntry entry{f.name, &readField<T, I>, &resetField<T, I>, &writeField<T, I>};
  entry.kind = kindOf<M>();
  entry.offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*(f.member))) -
                                          reinterpret_cast<const char*>(&probe));
  return entry;
}

template <class T, std::size_t... I>
std::array<FieldEntry, sizeof...(I)> makeEntries(std::index_sequence<I...>) {
  [[maybe_unused]] const T probe{};
  std::array<FieldEntry, sizeof...(I)> entries{makeEntry<T, I>(probe)...};
  linkNames(entries.data(), entries.size());
  return entries;
}

}  // namespace detail

template <Record T>
const RecordTable& tableOf() {
  static const auto entries = detail::makeEntries<T>(std::make_index_sequence<detail::fieldCount<T>()>{});
  static const RecordTable table{entries.data(), entries.size(), [] {
                                   if constexpr (HasRecordOptions<T>) return &T::jsonOptions;
                                   else return static_cast<const RecordOptions*>(nullptr);
                                 }()};
  return table;
}

}  // namespace tolvi::json
