#pragma once
// How one record type is read and written. A record declares them as
//   static constexpr tolvi::json::RecordOptions jsonOptions{.keys = KeyMatch::CaseInsensitive};
// A record type without its own options uses those of the record that holds it; at the root,
// those given to `read`/`write` (the defaults below unless the call names others).

namespace tolvi::json {

enum class KeyMatch {
  Exact,
  // An exact match first; otherwise the first field whose name differs only in letter case.
  ExactThenCaseInsensitive,
  // The first field, in declaration order, whose name matches regardless of letter case.
  CaseInsensitive,
};
// Letter case is compared for ASCII letters only; other bytes must match exactly.

enum class WrongType {
  // A value of the wrong type (or out of the field's range) fails the whole read.
  FailRecord,
  // The field keeps its default and the read records a warning.
  FieldDefault,
};

struct RecordOptions {
  KeyMatch keys = KeyMatch::Exact;
  WrongType wrongType = WrongType::FailRecord;
  // A JSON number in a text field becomes the number's literal as written ("1.50" stays "1.50").
  bool numberToText = false;
  // On: null leaves any field at its default. Off: null makes a text, list or record field absent
  // and is a wrong type for a number or boolean field.
  bool nullKeepsDefault = true;
  // A declared member missing from the object fails the read (strict records).
  bool missingFails = false;
  // Writer: an absent text is written as null instead of "".
  bool absentTextAsNull = false;
  // Writer: a float or double with an integral value is written with ".0" ("1.0", "0.0").
  bool alwaysPoint = false;
};

}  // namespace tolvi::json
