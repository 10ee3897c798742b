// Every game's connection recipe, built with the kit against the real socket.io server: the URL
// and its path rule, the handshake auth object, the transport, the framing, the envelope and its
// key, which requests ask for an acknowledgement, which are volatile, and the client's own
// reconnection. A later game starts from its row here.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "recipe_peer.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/message_router.h"
#include "tolvi/json/enum_names.h"

namespace tolvi::gamenet::testing {
namespace {

using njson = nlohmann::json;
using Transport = socketio::Transport;
using Arg = EnvelopeSettings::Argument;
using Key = EnvelopeSettings::Key;

// A table of rows, one per game, feeds a single parameterised test that starts a peer server,
// builds the connection from the row and compares what each side saw. `RecipeRun` joins the
// pieces: the link carries the events, the envelope takes text and name out of them, and the
// router hands them to a handler that only records. Control alternates between stepping the engine
// and reading the peer's printed lines, because nothing arrives unless frames run. The phases
// depend on each other: requests before the connect, the handshake, requests while connected,
// server messages, then a broken transport. Each row holds both the inputs and the expected
// results.
const std::string kToken = "recipe-token";
const std::string kLobby = "lobby-42";

// These four rules cover the combinations of acknowledgement and volatile sending. A volatile
// request is lost while the connection is down, and one that is not volatile is kept until the
// connect.
const RequestRule kPlain{};
const RequestRule kAck{.ack = true};
const RequestRule kVolatileAck{.ack = true, .volatileEmit = true};
const RequestRule kVolatile{.volatileEmit = true};

// A request the game sends, and how it must reach the server.
struct Request {
  std::string name;
  // It travels as a single string argument and is not parsed on the way, so the server must see
  // exactly these characters.
  std::string text;
  std::string wireEvent;  // the Socket.IO event the server sees
  // Expected value, written by hand in each row and not derived from `rules`, so a wrong rule
  // shows up as a difference.
  bool ack;               // the server sees an acknowledgement asked for
  bool keptWhileDown;     // sent before the connect, it still arrives (plain, not gated)
};

// A message the server sends on `event` with `args`, and the handler it must reach ("" when the
// game drops it).
struct Inbound {
  std::string event;
  // The full argument list as a JSON array, put into the peer's `emit` command as it stands.
  njson args;
  std::string handler;
  std::string fragment;  // of the message text the handler receives
};

// Declared early because `Recipe` holds callbacks that take a `RecipeRun`, while `RecipeRun` in
// turn keeps a reference to its `Recipe`.
class RecipeRun;

// `settings`, `framing`, `envelope`, `rules` and `auth` build the connection, and the fields from
// `url` to `transport` say what must come out of it. The request and message lists serve as both
// input and expectation.
struct Recipe {
  std::string game;
  ConnectionSettings settings;
  Framing framing;
  EnvelopeSettings envelope;
  RequestRules rules;
  std::optional<njson> auth;  // the auth object the game builds at each handshake; none: no object
  // The first capital P is replaced by the port at run time, so no other capital P may stand
  // before it.
  std::string url;           // after the port "P" of the peer
  // Compared with the options made from the row's own settings, and not with the longer timeout
  // the run connects with.
  int timeoutMs;
  std::string connectPacket;  // as the server receives it
  std::string transport;      // as the server names it
  std::vector<Request> requests;
  std::vector<Inbound> inbound;
  // Called at the end of the `RecipeRun` constructor, when the standard hooks are set, so a row
  // can add to them or replace them.
  std::function<void(RecipeRun&)> before;  // extra configuration of the game (listeners, gates)
  // Called while the first connection is still up, before the test breaks it.
  std::function<void(RecipeRun&)> after;   // extra checks once connected
};

// Swapfire's event list: its key is a member's name or its number.
enum class SwapfireEvents { none = 0, SIGNUP = 1, HEART_BEAT = 2, MOVE = 3, JOIN_TABLE = 4 };
// The numbers matter as well as the names: a key of "3" has to resolve to MOVE.
constexpr tolvi::json::EnumName<SwapfireEvents> kSwapfireNames[] = {{"none", SwapfireEvents::none},
                                                               {"SIGNUP", SwapfireEvents::SIGNUP},
                                                               {"HEART_BEAT", SwapfireEvents::HEART_BEAT},
                                                               {"MOVE", SwapfireEvents::MOVE},
                                                               {"JOIN_TABLE", SwapfireEvents::JOIN_TABLE}};
constexpr std::span<const tolvi::json::EnumName<SwapfireEvents>> enumNames(SwapfireEvents) { return kSwapfireNames; }

// One game's connection, as the game would build it from the kit.
class RecipeRun {
 public:
  // The hooks capture `this` and the recipe is held by reference, so the run must stay in place
  // and the row must outlive it. The row's settings pass through `withKeptSends` first, which
  // changes a copy.
  RecipeRun(const Recipe& recipe, RecipePeer& peer)
      : recipe(recipe), peer(peer), link(withKeptSends(recipe.settings), recipe.framing, recipe.rules),
        envelope(recipe.envelope), router(recipe.game) {
    link.auth = [this]() -> std::optional<njson> {
      ++authCalls;
      // The constructor's parameter has the same name as the member and is not captured, so the
      // member needs `this->`.
      return this->recipe.auth;
    };
    link.on_connect = [this] { ++connects; };
    link.on_disconnect = [this](const std::string&) { ++disconnects; };
    link.on_message = [this](const socketio::Event& event) {
      // Counted before any check, so that the test can tell a message which arrived and was
      // dropped from one still on its way.
      ++messages;
      const Envelope::Unwrapped message = envelope.unwrap(event);
      // Only a malformed message leaves a note in `dropped`.
      if (message.status == Envelope::Unwrapped::Status::Malformed) dropped.push_back(event.name() + ": " + message.problem);
      if (!message.ok()) return;  // an Empty one is ignored without a word
      // Depending on the envelope's settings the name comes from a key in the text or from the
      // event, which is why both are passed. Without a name there is nothing to route by.
      const auto name = envelope.name(message.text, event.name());
      if (!name) {
        dropped.push_back(event.name() + ": no name");
        return;
      }
      router.route(*name, message.text);
    };
    router.on_unknown = [this](std::string_view name, std::string_view) { dropped.push_back("unknown " + std::string(name)); };
    for (const Inbound& in : recipe.inbound) {
      // Rows without a handler describe messages to be dropped. Several rows may also share one
      // handler, as Solitaire's two do with SCORE_EVENT, and it is then added only once.
      if (in.handler.empty() || router.has(in.handler)) continue;
      // The name is copied into the lambda, so the record does not depend on the row or on the
      // view the router passes.
      router.add(in.handler, [this, name = in.handler](std::string_view text) { routed.emplace_back(name, std::string(text)); });
    }
    if (recipe.before) recipe.before(*this);
  }

  // The server's lines of this run's connections.
  std::vector<njson> connections() const {
    // The peer prints the lines of all its connections, so those counted when this run was built
    // are cut off the front. With 0 before, the whole list belongs to this run.
    auto all = peer.lines("CONNECTION");
    return {all.begin() + static_cast<long>(connectionsBefore), all.end()};
  }
  // Keeps the events whose connection id belongs to this run, in the order the server printed
  // them. After a reconnect both connections count, so the list only grows and an index taken
  // earlier stays valid.
  std::vector<njson> events() const {
    std::vector<njson> out;
    const auto mine = connections();
    for (const njson& e : peer.lines("EVENT")) {
      for (const njson& c : mine) {
        if (e["id"] == c["id"]) out.push_back(e);
      }
    }
    return out;
  }
  // Runs frames until the condition holds and gives up after ten seconds. The result must be
  // checked, since a false one means that the awaited thing did not happen.
  bool until(const std::function<bool()>& done) { return runUntil(engine, done); }

  const Recipe& recipe;
  RecipePeer& peer;
  // Declared before `link`, so the engine exists before the connection is built and is destroyed
  // after it.
  core::Engine engine;
  GameConnection link;
  Envelope envelope;
  MessageRouter router;
  // Read when the run is constructed, before it opens anything. `peer` is declared above it and is
  // therefore already bound.
  std::size_t connectionsBefore = peer.count("CONNECTION");
  int authCalls = 0, connects = 0, disconnects = 0, messages = 0;
  std::vector<std::pair<std::string, std::string>> routed;
  std::vector<std::string> dropped;
  std::vector<std::string> answers;

 private:
  // Plain requests sent before the connect are kept, so that a volatile one shows by its absence.
  // The row's own timeout is checked on its settings; the run itself allows the client's default,
  // since a loaded machine can take more than a short game timeout to connect and some rows never retry.
  static ConnectionSettings withKeptSends(ConnectionSettings s) {
    s.keepPlainSends = true;
    // Raises short timeouts only: ChowkaBara's 3000 becomes 20000, while a row with 20000 keeps
    // its value.
    s.connectTimeoutMs = std::max(s.connectTimeoutMs, 20000);
    return s;
  }
};

// Builds an envelope as text: `en("en", "MOVE")` gives an object with "en" set to "MOVE" and an
// empty object under "data". Both key names are parameters because the games differ in them.
std::string en(const std::string& key, const std::string& name, const std::string& dataKey = "data", njson data = njson::object()) {
  return njson{{key, name}, {dataKey, std::move(data)}}.dump();
}
// Adds plain quotes without escaping those inside, so the result is no valid JSON string. Rows
// that use it need `trimQuotes` in their envelope.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
// The argument list of one event with the one argument.
njson one(njson argument) { return njson::array({std::move(argument)}); }

// GoogleTest finds this by argument lookup and prints the game's name where it would otherwise
// dump the bytes of the row.
void PrintTo(const Recipe& recipe, std::ostream* os) { *os << recipe.game; }

std::vector<Recipe> recipes() {
  const njson token = {{"token", kToken}};
  const njson tokenAndLobby = {{"token", kToken}, {"userId", kLobby}};
  // In the Socket.IO protocol a connect packet is the digit 0 followed by the auth object, here
  // 0{"token":"recipe-token"}.
  const std::string tokenPacket = "0" + token.dump();
  const std::string lobbyPacket = "0" + tokenAndLobby.dump();
  const std::string a = "http://127.0.0.1:P/socket.io/";  // "/socket.io/" appended
  const std::string d = "http://127.0.0.1:P";              // none: the client's default path
  const std::string signUp = R"({"data":{"acessToken":"t"}})";
  // The event a single-channel framing sends all its requests on when the row gives no other name.
  const std::string req = "req";

  std::vector<Recipe> r;
  // The `data` member may hold the inner envelope as text or as an object, and one message covers
  // each. The third message has no `data`, so it is dropped although its outer key names a known
  // handler.
  r.push_back({.game = "CallBreak",
               .settings = {.path = PathRule::Always},
               .framing = Framing::perName({"SIGNUP", "JOIN_TABLE", "SHOW_MY_CARDS", "HEART_BEAT"}),
               .envelope = {.argument = Arg::DataMember, .keyCase = EnvelopeSettings::KeyCase::AnyCase},
               .rules = {.others = kVolatileAck},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", true, false}, {"USER_BID", R"({"data":{"bid":3}})", "USER_BID", true, false}},
               .inbound = {{"JOIN_TABLE", one({{"data", en("en", "JOIN_TABLE", "data", {{"totalPlayers", 2}})}}), "JOIN_TABLE", "totalPlayers"},
                           {"SHOW_MY_CARDS", one({{"data", {{"en", "SHOW_MY_CARDS"}, {"data", {{"dealer", 3}}}}}}), "SHOW_MY_CARDS", "\"dealer\":3"},
                           {"JOIN_TABLE", one({{"en", "JOIN_TABLE"}}), "", ""}}});
  // Here the event name is the key, so the text needs no name of its own. The empty auth object is
  // still sent and gives the packet "0{}".
  r.push_back({.game = "TeenPattiOnline",
               .settings = {.reconnection = false, .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGN_UP", "JOIN_LOBBY"}),
               .envelope = {.key = Key::EventName},
               .rules = {.others = kVolatileAck},
               .auth = njson::object(), .url = a, .timeoutMs = 20000, .connectPacket = "0{}", .transport = "websocket",
               .requests = {{"SIGN_UP", R"({"userName":"u"})", "SIGN_UP", true, false}, {"SEE_CARD", R"({"accepted":true})", "SEE_CARD", true, false}},
               .inbound = {{"JOIN_LOBBY", one(R"({"playerList":[]})"), "JOIN_LOBBY", "playerList"}},
               .before = [](RecipeRun& run) {
                 // This listener sits beside the framing's events: "res" is not among the names
                 // above, so the reply comes from here and not through the router.
                 run.link.listen("res", [](const socketio::Event& e) { e.ack("CHECK FOR EMITACK IS WORKING OR NOT"); });
               },
               .after = [](RecipeRun& run) {
                 run.peer.command(R"(emitack res ["hello"])");
                 ASSERT_TRUE(run.until([&] { return run.peer.count("ANSWER") >= 1; }));
                 EXPECT_EQ(run.peer.lines("ANSWER").back()["reply"], njson::array({"CHECK FOR EMITACK IS WORKING OR NOT"}));
               }});
  // Requests that are not volatile survive the time before the connect, even one that asks for an
  // acknowledgement. SIGN_UP has an empty name inside its text, which shows that the event is
  // chosen by the name given to `send`.
  r.push_back({.game = "TeenPattiOffline",
               .settings = {.path = PathRule::None},
               .framing = Framing::perName({"SIGN_UP", "HEART_BEAT"}),
               .envelope = {},
               .rules = {.others = kPlain, .byName = {{"SIGN_UP", kAck}}},
               .auth = tokenAndLobby, .url = d, .timeoutMs = 20000, .connectPacket = lobbyPacket, .transport = "websocket",
               .requests = {{"SIGN_UP", en("en", "", "data"), "SIGN_UP", true, true},
                            {"HEART_BEAT", en("en", "HEART_BEAT", "data"), "HEART_BEAT", false, true}},
               .inbound = {{"SIGN_UP", one(en("en", "SIGN_UP", "data", {{"tableId", "t-1"}})), "SIGN_UP", "t-1"}}});
  // Two named requests ask for an acknowledgement and the others fall back to the plain rule.
  // DISCARD_CARD checks that fallback.
  r.push_back({.game = "PoolRummy",
               .settings = {.path = PathRule::None},
               .framing = Framing::perName({"SIGN_UP", "JOIN_TABLE"}),
               .envelope = {},
               .rules = {.others = kPlain, .byName = {{"SIGN_UP", kAck}, {"SWITCH_TABLE", kAck}}},
               .auth = tokenAndLobby, .url = d, .timeoutMs = 20000, .connectPacket = lobbyPacket, .transport = "websocket",
               .requests = {{"SIGN_UP", en("en", "SIGN_UP"), "SIGN_UP", true, true},
                            {"SWITCH_TABLE", R"({"data":{}})", "SWITCH_TABLE", true, true},
                            {"DISCARD_CARD", R"({"data":{}})", "DISCARD_CARD", false, true}},
               .inbound = {{"JOIN_TABLE", one(en("en", "JOIN_TABLE")), "JOIN_TABLE", "JOIN_TABLE"}}});
  // The message arrives as text with an extra pair of quotes around it. They have to be trimmed
  // before the text can be parsed and its `data` member taken out.
  r.push_back({.game = "Poker",
               .settings = {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(20), .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGNUP", "USER_TURN_STARTED", "HEART_BEAT"}),
               .envelope = {.argument = Arg::DataMember, .trimQuotes = true},
               .rules = {.others = kVolatileAck},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", true, false}, {"CHECK", R"({"data":{}})", "CHECK", true, false}},
               .inbound = {{"USER_TURN_STARTED",
                            {quoted(njson{{"data", {{"en", "USER_TURN_STARTED"}, {"data", {{"seatIndex", 1}}}}}}.dump())},
                            "USER_TURN_STARTED", "seatIndex"}}});
  // The name stands under "eventName", and no request asks for an acknowledgement, so this row
  // expects no answers at all.
  r.push_back({.game = "Blackjack",
               .settings = {.connectTimeoutMs = 10000, .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGNUP", "JOIN_TABLE"}),
               .envelope = {.keyName = "eventName"},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 10000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", false, true}, {"HIT", R"({"data":{}})", "HIT", false, true}},
               .inbound = {{"JOIN_TABLE", one(en("eventName", "JOIN_TABLE")), "JOIN_TABLE", "eventName"}}});
  // The second message comes in on JOIN_TABLE but carries SCORE_EVENT in its text, and the text
  // decides which handler gets it.
  r.push_back({.game = "Solitaire",
               .settings = {.path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGNUP", "JOIN_TABLE", "SCORE_EVENT"}),
               .envelope = {.keyName = "EVENT"},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", false, true}, {"PLAYING_CARD", R"({"data":{}})", "PLAYING_CARD", false, true}},
               .inbound = {{"SCORE_EVENT", one(en("EVENT", "SCORE_EVENT")), "SCORE_EVENT", "SCORE_EVENT"},
                           {"JOIN_TABLE", one(en("EVENT", "SCORE_EVENT", "data", {{"under", "another name"}})), "SCORE_EVENT", "another name"}}});
  // One message is an envelope written as text, the other an object. The second has an empty
  // fragment because only its handler is checked.
  r.push_back({.game = "Ludo",
               .settings = {.reconnection = false, .connectTimeoutMs = 10000, .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"CONNECTION_SUCCESS", "USER_TURN_START"}),
               .envelope = {.argument = Arg::DataMember},
               .rules = {.others = kVolatileAck},
               .auth = token, .url = a, .timeoutMs = 10000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", true, false}, {"DICE_ANIMATION_STARTED", R"({"data":{}})", "DICE_ANIMATION_STARTED", true, false}},
               .inbound = {{"USER_TURN_START", {njson{{"data", {{"en", "USER_TURN_START"}, {"data", {{"turn", 2}}}}}}.dump()}, "USER_TURN_START", "\"turn\":2"},
                           {"CONNECTION_SUCCESS", one({{"data", {{"en", "CONNECTION_SUCCESS"}}}}), "CONNECTION_SUCCESS", ""}}});
  // Both requests leave on the same event, so the server can tell them apart only by the text.
  // Answers come in on "res" and are routed by the key inside.
  r.push_back({.game = "SnakesAndLadders",
               .settings = {.connectTimeoutMs = 10000, .path = PathRule::UnlessPresent},
               .framing = Framing::singleChannel(),
               .envelope = {.trimQuotes = true},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 10000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", en("en", "SIGNUP"), req, false, true}, {"MOVE", en("en", "MOVE"), req, false, true}},
               .inbound = {{"res", {quoted(en("en", "ROLL", "Data", {{"dice", 6}}))}, "ROLL", "\"Data\""}}});
  // Only the request event is renamed, and messages still arrive on "res". The 3000 ms timeout is
  // checked on the settings but not used for the connect.
  r.push_back({.game = "ChowkaBara",
               .settings = {.reconnection = false, .connectTimeoutMs = 3000, .path = PathRule::UnlessPresent},
               .framing = Framing::singleChannel("chowkaRequest"),  // the scene's setting
               .envelope = {},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 3000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", en("en", "SIGNUP"), "chowkaRequest", false, true},
                            {"HEART_BEAT", en("en", "HEART_BEAT", "Data"), "chowkaRequest", false, true}},
               .inbound = {{"res", one(en("en", "TURN_INFO", "Data")), "TURN_INFO", "Data"}}});
  // The requests are volatile, so neither may arrive from before the connect, and both must be
  // acknowledged afterwards.
  r.push_back({.game = "Chess",
               .settings = {.path = PathRule::Always},
               .framing = Framing::perName({"SIGN_UP", "TURN_INFO", "HB"}),
               .envelope = {},
               .rules = {.others = kVolatileAck},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGN_UP", en("en", "SIGN_UP"), "SIGN_UP", true, false}, {"HB", en("en", "HB"), "HB", true, false}},
               .inbound = {{"TURN_INFO", {njson{{"en", "TURN_INFO"}, {"data", njson::object()}, {"message", ""}}.dump()}, "TURN_INFO", "message"}},
               .before = [](RecipeRun& run) {
                 // The framing lists HB but not HEART_BEAT, so this event needs its own listener.
                 // It writes to `routed` directly, under a name no handler uses, for the check in
                 // `after`.
                 run.link.listen("HEART_BEAT", [&run](const socketio::Event&) { run.routed.emplace_back("server HEART_BEAT", ""); });
               },
               .after = [](RecipeRun& run) {
                 run.peer.command(R"(emit HEART_BEAT ["{}"])");
                 ASSERT_TRUE(run.until([&] { return !run.routed.empty() && run.routed.back().first == "server HEART_BEAT"; }));
               }});
  // A timeout of 0 seconds has to come out as 20000 ms. `DataText` accepts `data` only as text:
  // the first message passes, while the second has an object there and is dropped. The rules mix
  // too, so SIGNUP is lost before the connect and USER_THROW_PILE is kept.
  r.push_back({.game = "Dominoes",
               .settings = {.connectTimeoutMs = ConnectionSettings::timeoutFromSeconds(0), .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGNUP", "USER_TURN_STARTED"}),
               .envelope = {.argument = Arg::DataText, .key = Key::EventName},
               .rules = {.others = kPlain, .byName = {{"SIGNUP", kVolatileAck}}},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", true, false}, {"USER_THROW_PILE", R"({"data":{"pile":"6-6"}})", "USER_THROW_PILE", false, true}},
               .inbound = {{"USER_TURN_STARTED", one({{"data", R"({"seatIndex":1})"}}), "USER_TURN_STARTED", "seatIndex"},
                           {"USER_TURN_STARTED", one({{"data", {{"seatIndex", 1}}}}), "", ""}}});
  // The sign-up text has no name in it, which does no harm because the framing sends each request
  // on an event of its own name.
  r.push_back({.game = "Tambola",
               .settings = {.connectTimeoutMs = 10000, .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGN_UP", "RANDOM_BALL"}),
               .envelope = {},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 10000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGN_UP", signUp, "SIGN_UP", false, true}, {"HB", R"({"data":{}})", "HB", false, true}},
               .inbound = {{"RANDOM_BALL", {njson{{"en", "RANDOM_BALL"}, {"data", {{"ballNumber", 90}}}, {"message", ""}}.dump()}, "RANDOM_BALL", "90"}}});
  // The plain case: an event per name, the default key, nothing acknowledged, and both requests
  // kept until the connect.
  r.push_back({.game = "Bingo",
               .settings = {.connectTimeoutMs = 10000, .path = PathRule::UnlessPresent},
               .framing = Framing::perName({"SIGNUP", "SEND_BALL"}),
               .envelope = {},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 10000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", en("en", "SIGNUP"), "SIGNUP", false, true}, {"SELECT_BALL", en("en", "SELECT_BALL"), "SELECT_BALL", false, true}},
               .inbound = {{"SEND_BALL", one(en("en", "SEND_BALL", "data", {{"ball", 17}})), "SEND_BALL", "17"}}});
  // The one row that runs over polling. Its second request has no "EVENT" key and still goes out
  // on the shared channel, so sending does not depend on the envelope's key.
  r.push_back({.game = "Yahtzee",
               .settings = {.transport = Transport::Polling, .path = PathRule::UnlessPresent},
               .framing = Framing::singleChannel(),
               .envelope = {.trimQuotes = true, .keyName = "EVENT"},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "polling",
               .requests = {{"SIGNUP", en("EVENT", "SIGNUP"), req, false, true}, {"HeartBeat", R"({"name":"HeartBeat"})", req, false, true}},
               .inbound = {{"res", {quoted(en("EVENT", "DEFAULT_DICE"))}, "DEFAULT_DICE", "DEFAULT_DICE"},
                           {"res", one(en("EVENT", "HEART_BEAT_SOCKET_EVENT")), "", ""}},
               .before = [](RecipeRun& run) {
                 // An ignored name has no handler and is not reported as unknown either. The
                 // message still raises `messages`, which is what the test waits for.
                 run.router.ignore("HEART_BEAT_SOCKET_EVENT");
                 run.router.on_unknown = [](std::string_view, std::string_view) {};  // dropped without a line
               }});
  // The default rule is volatile without an acknowledgement, so LEAVE_TABLE is lost before the
  // connect and gets no answer after it. The other three requests of the rules ask for one.
  r.push_back({.game = "Swapfire",
               .settings = {.path = PathRule::Always},
               .framing = Framing::perName({"SIGNUP", "HEART_BEAT", "MOVE", "JOIN_TABLE"}),
               .envelope = {},
               .rules = {.others = kVolatile, .byName = {{"SIGNUP", kVolatileAck}, {"MOVE", kVolatileAck}, {"HEART_BEAT", kVolatileAck}}},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", signUp, "SIGNUP", true, false},
                            {"HEART_BEAT", R"({"data":{"brelin":"Tovik"}})", "HEART_BEAT", true, false},
                            {"LEAVE_TABLE", R"({"data":{}})", "LEAVE_TABLE", false, false}},
               .inbound = {{"MOVE", {njson{{"en", "3"}, {"data", {{"cell", 12}}}}.dump()}, "MOVE", "cell"},
                           {"JOIN_TABLE", one(en("en", "JOIN_TABLE")), "JOIN_TABLE", "JOIN_TABLE"}},
               .before = [](RecipeRun& run) {
                 run.router.resolve_name = [](std::string_view name) {
                   const auto e = tolvi::json::enumFromNameOrNumber(name, SwapfireEvents::none);
                   // A name that is neither a member nor a member's number goes on unchanged, so
                   // an unknown message is reported under the name it came with.
                   return e == SwapfireEvents::none ? name : tolvi::json::enumName(e);
                 };
                 // The server's own HEART_BEAT comes without an argument.
                 run.link.listen("HEART_BEAT", [&run](const socketio::Event& e) {
                   // Only the form without an argument is recorded here, so a HEART_BEAT with
                   // content cannot satisfy the check in `after`.
                   if (!e.has(0)) run.routed.emplace_back("server HEART_BEAT", "");
                 });
               },
               .after = [](RecipeRun& run) {
                 run.peer.command("emit HEART_BEAT []");
                 ASSERT_TRUE(run.until([&] { return !run.routed.empty() && run.routed.back().first == "server HEART_BEAT"; }));
                 EXPECT_TRUE(run.dropped.empty()) << "a message without an argument is no malformed one";
               }});
  // The requests are plain, yet neither is expected from before the connect: the gate below
  // refuses them, so there is nothing to keep.
  r.push_back({.game = "Slicewave",
               .settings = {.path = PathRule::UnlessPresent},
               .framing = Framing::singleChannel(),
               .envelope = {.keyName = "EVENT"},
               .rules = {.others = kPlain},
               .auth = token, .url = a, .timeoutMs = 20000, .connectPacket = tokenPacket, .transport = "websocket",
               .requests = {{"SIGNUP", en("EVENT", "SIGNUP"), req, false, false}, {"CUT_FRUIT", en("EVENT", "CUT_FRUIT"), req, false, false}},
               .inbound = {{"res", one(en("EVENT", "CUT_FRUIT", "data", {{"Cut_Fruits", {1, 2}}})), "CUT_FRUIT", "Cut_Fruits"}},
               .before = [](RecipeRun& run) {
                 // Sends go out only while CONNECTED or RUNNING; its state is set by the connect.
                 auto connected = std::make_shared<bool>(false);
                 // This replaces the hook set in the constructor, so it has to count the connect
                 // itself. Without that the test would wait for `connects` in vain.
                 run.link.on_connect = [&run, connected] {
                   *connected = true;
                   ++run.connects;
                 };
                 // Both lambdas share the flag through the pointer, since the local variable is
                 // gone when `before` returns.
                 run.link.may_send = [connected](std::string_view) { return *connected; };
               }});
  return r;
}

class GameRecipe : public ::testing::TestWithParam<Recipe> {};

TEST_P(GameRecipe, WorksAgainstTheRealServer) {
  const Recipe& recipe = GetParam();
  // The peer is declared before the run that refers to it, so it is destroyed after it. A fresh
  // peer for each row also keeps one game's lines out of another's.
  RecipePeer peer;
  ASSERT_TRUE(peer.server.started());
  RecipeRun run(recipe, peer);
  const std::string port = std::to_string(peer.server.port());

  // The URL, and the requests made before the connect: only the plain ones are kept.
  std::string expectedUrl = recipe.url;
  expectedUrl.replace(expectedUrl.find('P'), 1, port);
  // The path rule acts here, on the address and port, and the resulting URL is compared before a
  // single frame has run.
  run.link.open(serverUrl("http://127.0.0.1", port, recipe.settings.path));
  ASSERT_NE(run.link.manager(), nullptr);
  EXPECT_EQ(run.link.manager()->url(), expectedUrl);
  EXPECT_EQ(recipe.settings.options({}).timeout, recipe.timeoutMs);
  // No frame has run since `open`, so all of these are made while the connection is down. They
  // carry no answer callback, so their acknowledgements stay out of `answers`.
  for (const Request& r : recipe.requests) run.link.send(r.name, r.text);
  ASSERT_TRUE(run.until([&] { return run.connects == 1; }));

  // The handshake.
  ASSERT_TRUE(run.until([&] { return run.connections().size() == 1; }));
  // Copied out of the list, because `connections` returns a temporary that is gone at the end of
  // the line.
  const njson connection = run.connections()[0];
  EXPECT_EQ(connection["packet"], recipe.connectPacket);
  // A row without an auth object expects an empty one on the server's side.
  EXPECT_EQ(connection["auth"], recipe.auth.value_or(njson::object()));
  EXPECT_EQ(connection["transport"], recipe.transport);
  EXPECT_EQ(connection["path"], "/socket.io/");
  EXPECT_EQ(run.authCalls, 1);

  std::vector<std::string> kept;
  for (const Request& r : recipe.requests) {
    // Wire events are compared and not request names, so a single-channel game may expect the same
    // name twice.
    if (r.keptWhileDown) kept.push_back(r.wireEvent);
  }
  ASSERT_TRUE(run.until([&] { return run.events().size() >= kept.size(); }));
  // The extra 0.2 s gives requests that should have been lost a chance to show up. Where nothing
  // is kept, the wait above ends at once and this is the only time allowed for it.
  testkit::runFor(run.engine, 0.2, 0.05);
  std::vector<std::string> arrived;
  for (const njson& e : run.events()) arrived.push_back(e["name"]);
  EXPECT_EQ(arrived, kept) << "requests made before the connect";

  // The requests while connected: the framing's event, one text argument, the acknowledgement.
  const std::size_t before = run.events().size();
  for (const Request& r : recipe.requests) {
    // The callback is passed for each request, also for those whose rule asks for no
    // acknowledgement. Such a callback must stay silent.
    run.link.send(r.name, r.text, [&run, name = r.name](const std::string& answer) { run.answers.push_back(name + " " + answer); });
  }
  ASSERT_TRUE(run.until([&] { return run.events().size() >= before + recipe.requests.size(); }));
  std::vector<std::string> expectedAnswers;
  for (std::size_t i = 0; i < recipe.requests.size(); ++i) {
    const Request& r = recipe.requests[i];
    // Matching by position also checks the order: the events have to reach the server in the order
    // they were sent.
    const njson e = run.events()[before + i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(e["name"], r.wireEvent);
    EXPECT_EQ(e["args"], njson::array({r.text}));
    EXPECT_EQ(e["ack"], r.ack);
    // The peer answers with "ack:" and the event it saw, so CallBreak's first answer reads "SIGNUP
    // ack:SIGNUP".
    if (r.ack) expectedAnswers.push_back(r.name + " ack:" + r.wireEvent);
  }
  ASSERT_TRUE(run.until([&] { return run.answers.size() >= expectedAnswers.size(); }));
  // The wait above ends as soon as enough answers are in. These frames let a surplus one arrive,
  // which the exact comparison then catches.
  testkit::runFor(run.engine, 0.1, 0.05);
  EXPECT_EQ(run.answers, expectedAnswers);

  // The server's messages: each reaches its handler by the game's key, or is dropped.
  for (const Inbound& in : recipe.inbound) {
    SCOPED_TRACE(in.event + " " + in.args.dump());
    const std::size_t routedBefore = run.routed.size();
    const int messagesBefore = run.messages;
    peer.command("emit " + in.event + " " + in.args.dump());
    // Waiting for the message itself makes the check of a drop mean something: without it,
    // `routed` would be unchanged merely because nothing had arrived yet.
    ASSERT_TRUE(run.until([&] { return run.messages > messagesBefore; }));
    if (in.handler.empty()) {
      EXPECT_EQ(run.routed.size(), routedBefore);
      continue;
    }
    // Exactly one handler may run. On a mismatch the last drop note is printed, which usually
    // names the cause.
    ASSERT_EQ(run.routed.size(), routedBefore + 1) << (run.dropped.empty() ? "" : run.dropped.back());
    EXPECT_EQ(run.routed.back().first, in.handler);
    // An empty fragment is found at position 0 of any text, so such a row checks only the handler.
    EXPECT_NE(run.routed.back().second.find(in.fragment), std::string::npos) << run.routed.back().second;
  }
  if (recipe.after) recipe.after(run);

  // The client's own reconnection after a broken transport, with the auth object built again.
  peer.command("drop");
  // Exactly one disconnect is awaited, so the connection must have held through all the phases
  // before.
  ASSERT_TRUE(run.until([&] { return run.disconnects == 1; }));
  if (recipe.settings.reconnection) {
    // The client reports the connect and the peer prints its line independently, so both are
    // awaited before the second connection is read.
    ASSERT_TRUE(run.until([&] { return run.connects == 2 && run.connections().size() == 2; }));
    EXPECT_EQ(run.authCalls, 2);
    EXPECT_EQ(run.connections()[1]["packet"], recipe.connectPacket);
  } else {
    // That no reconnect happens can only be seen by letting time pass: 7 s in frames of 0.05 s,
    // during which the counts must stay at 1.
    testkit::runFor(run.engine, 7.0, 0.05);
    EXPECT_EQ(run.connects, 1);
    EXPECT_EQ(run.connections().size(), 1u);
  }
}

// The game's name becomes part of the test's name, so GoogleTest needs it to be unique in the
// table and made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Games, GameRecipe, ::testing::ValuesIn(recipes()),
                         [](const ::testing::TestParamInfo<Recipe>& info) { return info.param.game; });

}  // namespace
}  // namespace tolvi::gamenet::testing
