// Reading messages out of their envelopes, in every form the games use and against hostile input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tolvi/gamenet/envelope.h"

namespace tolvi::gamenet {
namespace {

using njson = nlohmann::json;
using S = EnvelopeSettings;
using Status = Envelope::Unwrapped::Status;

// A discarded argument gives an event with no arguments, which is not the same as one null
// argument. njson::array always makes a list, so the argument ["data"] arrives as a single
// argument that is itself a list.
socketio::Event eventWith(njson argument, std::string name = "EV") {
  return socketio::Event(std::move(name), argument.is_discarded() ? njson::array() : njson::array({std::move(argument)}));
}

const S kMessage{};
const S kData{.argument = S::Argument::DataMember};
// Takes the data member only as text: an object there is Malformed, where kData turns it into JSON
// text.
const S kDataText{.argument = S::Argument::DataText};

// Empty stands for a missing or null argument or data member, Malformed for a container of the
// wrong shape, broken JSON or data of a type the settings refuse. In both cases the text stays
// empty.
TEST(GamenetEnvelope, TheMessageComesOutOfItsArgument) {
  struct Case {
    const char* what;
    S settings;
    njson argument;  // discarded: no argument at all
    Status status;
    std::string text;
  };
  // The keys are deliberately compared through dump in the object rows: nlohmann sorts them, so an
  // object built from this text comes back with data ahead of en and would not equal the text
  // itself.
  const std::string inner = R"({"en":"JOIN_TABLE","data":{"seatIndex":2}})";
  // Rows with two data keys have to be raw text, since a parsed object holds one value per key.
  // The last one decides, even when it is null: A followed by null is Empty. In the quoted row the
  // inner quotes are not escaped, so the argument is JSON only once its outer quotes are trimmed.
  const Case cases[] = {
      {"a text as it stands", kMessage, inner, Status::Message, inner},
      {"an object as its JSON text", kMessage, njson::parse(inner), Status::Message, njson::parse(inner).dump()},
      {"quotes trimmed", S{.trimQuotes = true}, "\"" + inner + "\"", Status::Message, inner},
      {"quotes kept without the rule", kMessage, "\"x\"", Status::Message, "\"x\""},
      {"data as text", kData, njson{{"data", inner}}, Status::Message, inner},
      {"data as an object", kData, njson{{"data", njson::parse(inner)}}, Status::Message, njson::parse(inner).dump()},
      {"data inside a text argument", kData, R"({"data":{"en":"X"},"more":1})", Status::Message, R"({"en":"X"})"},
      {"data inside a quoted text argument", S{.argument = S::Argument::DataMember, .trimQuotes = true},
       R"("{"data":{"en":"X"}}")", Status::Message, R"({"en":"X"})"},
      {"data key in another case", S{.argument = S::Argument::DataMember, .keyCase = S::KeyCase::AnyCase},
       njson{{"DATA", "m"}}, Status::Message, "m"},
      {"data key in another case, exact rule", kData, njson{{"DATA", "m"}}, Status::Empty, ""},
      {"data text required and given", kDataText, njson{{"data", inner}}, Status::Message, inner},
      {"data text required, an object given", kDataText, njson{{"data", njson::parse(inner)}}, Status::Malformed, ""},
      {"no argument", kData, njson(njson::value_t::discarded), Status::Empty, ""},
      {"a null argument", kMessage, nullptr, Status::Empty, ""},
      {"no data", kData, njson{{"en", "X"}}, Status::Empty, ""},
      {"a null data", kData, njson{{"data", nullptr}}, Status::Empty, ""},
      {"a number for data", kData, njson{{"data", 5}}, Status::Message, "5"},
      {"an argument that is a list", kData, njson::array({"data"}), Status::Malformed, ""},
      {"an argument that is a number", kData, 42, Status::Malformed, ""},
      {"a text argument that is no JSON", kData, "data", Status::Malformed, ""},
      {"a text argument cut short", kData, R"({"data":"x")", Status::Malformed, ""},
      {"the last data of two", kData, R"({"data":{"en":"X"},"data":"B"})", Status::Message, "B"},
      {"a later null data", kData, R"({"data":"A","data":null})", Status::Empty, ""},
      {"a nested data is no data", kData, R"({"x":{"data":"A"}})", Status::Empty, ""},
      {"a text argument with a bad value", kData, R"({"data":"A","x":tru})", Status::Malformed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = Envelope(c.settings).unwrap(eventWith(c.argument));
    EXPECT_EQ(out.status, c.status);
    EXPECT_EQ(out.text, c.text);
    // Ties the problem to the status in both directions: Malformed must explain itself, and
    // Message and Empty must leave the problem empty.
    EXPECT_EQ(out.problem.empty(), c.status != Status::Malformed) << out.problem;
  }
}

// A name counts only if the whole text is one valid JSON object. An error after the key therefore
// takes back a name already read, as in the rows with a bad value, invalid UTF-8 or trailing text.
TEST(GamenetEnvelope, TheNameComesFromTheGamesKey) {
  struct Case {
    const char* what;
    S settings;
    std::string text;
    std::optional<std::string> name;
  };
  const S en{};
  const S event{.keyName = "EVENT"};
  // Reads the key inside data and does not fall back to the top level, so an outer en beside an
  // empty data gives no name.
  const S inner{.key = S::Key::DataMember};
  const S anyCase{.keyCase = S::KeyCase::AnyCase};
  // Values other than text and null come back as written, spacing included: the list keeps the
  // space in ["X", 1]. Keys are compared after their escapes are decoded. The last duplicate
  // decides even if it yields nothing, so a data object naming A followed by a data of 5 has no
  // name. Quotes around a name are trimmed although these settings do not ask for trimQuotes.
  const Case cases[] = {
      {"en", en, R"({"en":"SIGNUP","data":{}})", "SIGNUP"},
      {"en after data", en, R"({"data":{"en":"NO"},"en":"YES"})", "YES"},
      {"EVENT", event, R"({"EVENT":"SCORE","data":{}})", "SCORE"},
      {"eventName", S{.keyName = "eventName"}, R"({"eventName":"HIT","data":{}})", "HIT"},
      {"inner data.en", inner, R"({"data":{"data":{},"en":"SHOW"}})", "SHOW"},
      {"inner key missing", inner, R"({"en":"OUTER","data":{}})", std::nullopt},
      {"quotes trimmed off the name", en, R"({"en":"\"SIGNUP\""})", "SIGNUP"},
      {"escapes decoded", en, R"({"en":"A\u0042C"})", "ABC"},
      {"a number as its text", en, R"({"en":7})", "7"},
      {"a list as written", en, R"({"en": ["X", 1] })", R"(["X", 1])"},
      {"null", en, R"({"en":null})", std::nullopt},
      {"missing", en, R"({"data":{"seatIndex":0}})", std::nullopt},
      {"the last of two", en, R"({"en":"A","en":"B"})", "B"},
      {"another letter case, exact rule", en, R"({"EN":"A"})", std::nullopt},
      {"another letter case, any case", anyCase, R"({"EN":"A"})", "A"},
      {"empty text", en, "", std::nullopt},
      {"no JSON", en, "SIGNUP", std::nullopt},
      {"cut short", en, R"({"en":"A","data":{"seatIndex":0)", std::nullopt},
      {"text after the object", en, R"({"en":"A"} x)", std::nullopt},
      {"a list", en, R"(["SIGNUP"])", std::nullopt},
      {"a number", en, "42", std::nullopt},
      {"nested far too deep", en, R"({"en":"A","data":)" + std::string(5000, '[') + std::string(5000, ']') + "}", std::nullopt},
      {"a bad escape", en, R"({"en":"\q"})", std::nullopt},
      {"an escaped key", en, R"({"e\u006e":"A"})", "A"},
      {"an escaped key in another case", anyCase, R"({"data":"x","\u0045N":"A"})", "A"},
      {"white space everywhere", en, " {\n \"data\" : { } ,\t\"en\" : \"A\" } \r\n", "A"},
      {"an object as written", en, R"({"en":{"a": [1,{}]},"b":2})", R"({"a": [1,{}]})"},
      {"deeper keys are no name", en, R"({"x":{"en":"NO"},"y":[{"en":"NO"}],"z":"en"})", std::nullopt},
      {"a bad value after the name", en, R"({"en":"A","data":{"x":"\ud800"}})", std::nullopt},
      {"invalid UTF-8 after the name", en, "{\"en\":\"A\",\"x\":\"\xC0\xAF\"}", std::nullopt},
      {"inner: a later data without an object", inner, R"({"data":{"en":"A"},"data":5})", std::nullopt},
      {"inner: a later data without the key", inner, R"({"data":{"en":"A"},"data":{"x":1}})", std::nullopt},
      {"inner: deeper keys are no name", inner, R"({"data":{"x":{"en":"NO"},"y":[{"en":"NO"}]}})", std::nullopt},
      {"inner: the name after nested ones", inner, R"({"data":{"x":{"en":"NO"},"en":"YES","y":[]},"z":{"en":"NO"}})", "YES"},
      {"inner: an empty data", inner, R"({"data":{},"en":"OUTER"})", std::nullopt},
      {"inner: data in another case", S{.key = S::Key::DataMember, .keyCase = S::KeyCase::AnyCase},
       R"({"Data":{"EN":"A"}})", "A"},
      {"inner: data in another case, exact rule", inner, R"({"Data":{"en":"A"}})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Envelope(c.settings).name(c.text), c.name);
  }
  // Every strict prefix of a message is no complete object, and so has no name.
  const std::string whole = R"({"en":"HIT","data":{"seat":3,"cards":["C-11","D-2"],"name":"R\u00e9a","ok":true,"x":null,"v":-1.5e3}})";
  // The cuts run from the empty text to the one lacking just the closing brace; the full text is
  // tried after the loops. With inner even the full text would give no name, because its en stands
  // outside data.
  for (const S& settings : {en, inner}) {
    const Envelope envelope(settings);
    for (std::size_t n = 0; n < whole.size(); ++n) {
      EXPECT_EQ(envelope.name(whole.substr(0, n)), std::nullopt) << n;
    }
  }
  EXPECT_EQ(Envelope(en).name(whole), "HIT");
  // The name is the event's own, passed as the second argument, so the text need not be JSON. An
  // empty event name counts as no name.
  const Envelope byEvent(S{.key = S::Key::EventName});
  EXPECT_EQ(byEvent.name("not even JSON", "SIGNUP"), "SIGNUP");
  EXPECT_EQ(byEvent.name("{}", ""), std::nullopt);
}

TEST(GamenetEnvelope, AHugeMessageIsRefusedAndAHugeNameIsOnlyAName) {
  const Envelope envelope(S{.argument = S::Argument::DataMember, .maxBytes = 1000});
  // One byte over the limit of 1000. The size reported is that of the data text alone, 1001,
  // without the JSON around it.
  const auto big = envelope.unwrap(eventWith(njson{{"data", std::string(1001, 'x')}}));
  EXPECT_EQ(big.status, Status::Malformed);
  EXPECT_NE(big.problem.find("1001 bytes"), std::string::npos);
  EXPECT_EQ(big.problem.find("xxx"), std::string::npos) << "the problem never quotes the input";
  // maxBytes is a rule of unwrap; name hands back all 100000 bytes uncut.
  const std::string longName(100000, 'N');
  EXPECT_EQ(Envelope().name(njson{{"en", longName}}.dump()), longName);
}

}  // namespace
}  // namespace tolvi::gamenet
