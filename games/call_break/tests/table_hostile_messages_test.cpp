// Hostile server messages fed to the whole table: seats that are not on the table, codes that are
// no card, hands of the wrong size, snapshots that do not fit a table of four, fields of the wrong
// JSON type and texts that are no message. Each must leave a line naming the problem where one is
// due, and the table must go on playing: the own turn start still marks the right cards and
// another seat's throw still lands in the trick.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "callbreak_card_deal.h"
#include "table_messages.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

// Malformed server messages are fed to a loaded table, and after them a fixed probe,
// expectPlaying, checks that the own turn and another seat's throw still work. Most tests build a
// list of Hostile cases and hand it to playThrough, which runs them one after another on a single
// table, so damage left by one case can surface in a later one. The field tests instead take a
// valid message and swap one field at a time for values of other JSON types. The log is cleared
// before each message, so a matching line belongs to that message.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
const std::string kTrick = "CallBreak/TrickArea/DiscardedCardGroup";
constexpr double kStep = 0.05;  // the frame length of the runs between the messages

// A hostile message and a fragment of the line that names its problem (none where the message
// is only ignored without a word).
struct Hostile {
  std::string what;
  std::string text;
  std::string logged;
};

// Chosen for the probe's turn over H-10: H-12 beats it, H-4 is too low, and S-2 and C-5 do not
// follow hearts, so H-12 alone stays playable. A changed hand needs a matching playable list in
// expectPlaying.
const std::vector<std::string> kHostileHand = {"H-4", "H-12", "S-2", "C-5"};
const std::vector<std::string> kHostileDealt = {"S-1", "S-9", "S-4", "H-13", "H-12", "H-2", "C-11",
                                         "C-7", "C-3", "D-10", "D-8", "D-5", "D-3"};

// Signed up at seat 0 of four, the hand rebuilt from a snapshot during seat 1's turn.
void holdHostileHand(TableWorld& w) { holdHand(w, kHostileHand); }

// Both parameters are json rather than a list and an int, so that a case can put a text, an object
// or null where the cards or the dealer belong.
std::string hostileDeal(json cards, json dealer = 3) {
  return message("SHOW_MY_CARDS", {{"cards", std::move(cards)}, {"dealer", std::move(dealer)}, {"currentRound", 1}});
}

// The table still plays: a hearts turn of the own seat over the ten of hearts leaves the hearts
// above it playable, and seat 1's throw lands in the trick on the second panel.
void expectPlaying(TableWorld& w, const std::vector<std::string>& hand = kHostileHand,
                   const std::vector<std::string>& playable = {"H-12"}) {
  w.receive(turnStarted(0, "H", {"H-10"}));
  EXPECT_TRUE(w.gs().isMyTurn);
  EXPECT_EQ(sorted(w.hand()), sorted(hand));
  EXPECT_EQ(sorted(w.playable()), sorted(playable));
  w.receive(turnStarted(1, "H", {"H-10"}));
  // The trick is compared with its size just before the throw, not with a fixed number, because
  // one table serves many cases and cards of earlier probes may still lie there.
  const std::size_t before = w.driver.state(kTrick)->children.size();
  w.receive(thrown(1, "H-13"));
  w.run(0.5, kStep);
  EXPECT_EQ(w.driver.state(kTrick)->children.size(), before + 1);
  const auto& trick = CallBreak_CardDeal::Inst()->DisCardedCardsList;
  // These assertions guard the back() and pointer accesses below. A failed ASSERT leaves only this
  // helper, so the calling loop goes on with its next case.
  ASSERT_FALSE(trick.empty());
  ASSERT_TRUE(trick.back());
  // With the own seat 0 on the first panel, seat 1 is shown on the second, and the card node
  // carries the panel's name while its sprite carries the card code.
  EXPECT_EQ(trick.back()->name(), "Player2");
  const auto* picture = trick.back()->getComponent<tolvi::ui::Image>();
  ASSERT_TRUE(picture != nullptr && picture->sprite());
  EXPECT_EQ(picture->sprite()->name(), "H-13");
}

void feed(TableWorld& w, const Hostile& c) {
  w.log.clear();
  w.receive(c.text);
  // Two seconds in steps of 0.05 s give forty frames, in which delayed effects of the message can
  // run before the table is probed.
  w.run(2.0, kStep);
  // An empty fragment skips the log check; it does not demand that the log stay empty.
  if (!c.logged.empty()) {
    EXPECT_TRUE(w.log.contains(c.logged)) << "no line names the problem";
  }
}

// Feeds the cases in turn to one table holding the hand, `restore` bringing it back to play where a
// case may rightly change it, and checks after each that the table plays.
void playThrough(const std::vector<Hostile>& cases, const std::function<void(TableWorld&)>& restore = {}) {
  TableWorld w;
  w.load(false);
  holdHostileHand(w);
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    feed(w, c);
    // The restore runs before the probe, so for cases that use it the test shows that the table
    // recovers with the next good message, not that it plays on directly after the bad one.
    if (restore) restore(w);
    expectPlaying(w);
  }
}

// A message with a field of the wrong JSON type: the field is named in a line unless `silent`.
void feedWrongType(TableWorld& w, const std::string& text, bool silent) {
  w.log.clear();
  w.receive(text);
  w.run(0.5, kStep);
  if (!silent) {
    EXPECT_TRUE(w.log.contains("field kept its default")) << "no line names the field";
  }
}

std::string hostileBoard(const std::string& en, json history, json winner = json::array(), json amounts = json::array()) {
  return message(en, {{"timer", 0},
                      {"winner", std::move(winner)},
                      {"roundScoreHistory", std::move(history)},
                      {"winningAmount", std::move(amounts)},
                      {"roundTableId", "r-1"},
                      {"nextRound", 2}});
}

// The three seats are separate so that a case can put one section off the table and leave the
// others good: history(9, 0, 0) has a bad user, while its round point and total stay at seat 0.
json history(int userSeat, int pointSeat, int totalSeat) {
  return {{"total", {{{"totalPoint", 3.1}, {"seatIndex", totalSeat}}}},
          {"scores", {{{"title", "ROUND 1"}, {"score", {{{"roundPoint", 3.1}, {"seatIndex", pointSeat}}}}}}},
          {"users", {{{"username", "Asha"}, {"profilePicture", ""}, {"seatIndex", userSeat}, {"userStatus", "playing"}}}}};
}

TEST(CallBreakHostile, SeatsOffTheTableAreLoggedAndChangeNothing) {
  // The values sit just past the last seat (4), just before the first (-1), well outside (9) and
  // at both ends of int, where adding to or subtracting from a seat before checking it would
  // overflow.
  for (int seat : {4, -1, 9, kIntMax, kIntMin}) {
    const std::string s = std::to_string(seat);
    SCOPED_TRACE("seat " + s);
    std::vector<Hostile> cases;
    // Handlers that read seatIndex directly share this line; the bid turn and the join name their
    // own field path instead, so those cases spell out their text.
    const std::string named = "seatIndex " + s + " is no seat of the table";
    cases.push_back({"throw from seat " + s, thrown(seat, "D-9"), named});
    cases.push_back({"turn of seat " + s, turnStarted(seat, "N", {}), named});
    cases.push_back({"bid turn of seat " + s, message("USER_BID_TURN_STARTED", {{"seatIndexList", {seat}}, {"time", 30}}),
                     "seatIndexList " + s + " is no seat of the table"});
    cases.push_back({"bid of seat " + s, message("USER_BID_SHOW", {{"seatIndex", seat}, {"bid", 4}}), named});
    cases.push_back({"trick won by seat " + s, message("WIN_OF_ROUND", {{"seatIndex", seat}, {"handCount", 2}}), named});
    cases.push_back({"join at seat " + s,
                     message("JOIN_TABLE", {{"totalPlayers", 4},
                                            {"playarDetail", {{"seatIndex", seat}, {"userId", "bot-9"}, {"username", "X"}, {"profilePicture", ""}}}}),
                     "playarDetail.seatIndex " + s + " is no seat of the table"});
    cases.push_back({"seat " + s + " leaves",
                     message("LEAVE_TABLE", {{"seatIndex", seat}, {"playerLeave", true}, {"msg", "LEFT"}}), named});
    cases.push_back({"seat " + s + " drops",
                     message("LEAVE_TABLE", {{"seatIndex", seat}, {"playerLeave", false}, {"msg", "DISCONNECTED"}}), named});
    cases.push_back({"seat " + s + " is back", message("BACK_IN_GAME_PLAYING", {{"seatIndex", seat}}), named});
    for (const char* en : {"WINNER_DECLARE", "SHOW_SCORE_BOARD"}) {
      const std::string name = std::string(en) + " ";
      cases.push_back({name + "user at seat " + s, hostileBoard(en, history(seat, 0, 0)), "a player of seat " + s + " has no column"});
      cases.push_back({name + "round point of seat " + s, hostileBoard(en, history(0, seat, 0)),
                       "a round point of seat " + s + " has no column"});
      cases.push_back({name + "total of seat " + s, hostileBoard(en, history(0, 0, seat)), "a total of seat " + s + " has no column"});
      // A winner without a column needs no line of its own, so this case only checks that the
      // board survives it and the table plays on.
      cases.push_back({name + "winner seat " + s, hostileBoard(en, history(0, 0, 0), {seat}), ""});
      cases.push_back({name + "winning amount of seat " + s,
                       hostileBoard(en, history(0, 0, 0), {0}, {{{"seatIndex", seat}, {"userId", kUserId}, {"winningAmount", "36"}}}),
                       "a winning amount of seat " + s + " has no column"});
    }
    cases.push_back({"away popup with seat " + s, message("TIME_OUT_LEAVE_TABLE_POPUP", {{"seatIndex", seat}}), ""});
    playThrough(cases);
  }
}

TEST(CallBreakHostile, CodesThatAreNoCardAreLoggedAndLeaveTheHandWhole) {
  // A code is read as text, so the number 7 arrives as "7" and fails as an unknown card, while a
  // list cannot be read as text and leaves the field at its default. S-0 and H-15 have a real suit
  // and an impossible rank, which a check of the suit letter alone would let through.
  const std::vector<Hostile> cases = {
      {"another seat throws Z-99", thrown(1, "Z-99"), "no card picture Z-99"},
      {"another seat throws an empty code", thrown(1, ""), "no card picture "},
      {"another seat throws S-0", thrown(1, "S-0"), "no card picture S-0"},
      {"another seat throws H-15", thrown(1, "H-15"), "no card picture H-15"},
      {"another seat throws a number", message("USER_THROW_CARD_SHOW", {{"seatIndex", 1}, {"card", 7}}), "no card picture 7"},
      {"another seat throws a list", message("USER_THROW_CARD_SHOW", {{"seatIndex", 1}, {"card", {"H-2"}}}),
       "field kept its default"},
      {"the trick holds codes that are no card", turnStarted(0, "H", {"Z-99", "", "H-15", "S-0"}),
       "not a card code on the table: Z-99"},
      {"the trick holds a number", message("USER_TURN_STARTED", {{"seatIndex", 0}, {"time", 30}, {"cardSequence", "H"}, {"card", {7}}}),
       "not a card code on the table: 7"},
      {"a trick of nine cards", turnStarted(0, "H", {"H-2", "H-3", "H-5", "H-6", "H-7", "H-8", "H-9", "H-11", "C-2"}), ""},
      {"a led suit that is a number",
       message("USER_TURN_STARTED", {{"seatIndex", 0}, {"time", 30}, {"cardSequence", 3}, {"card", json::array()}}), ""},
      {"a led suit that is no suit", turnStarted(0, "Z-99", {"H-10"}), ""},
  };
  playThrough(cases);
}

TEST(CallBreakHostile, AThrowOfACardTheOwnHandDoesNotHoldMovesNothing) {
  TableWorld w;
  w.load(false);
  holdHostileHand(w);
  for (const std::string card : {"D-9", "Z-99", "", "H-15"}) {
    SCOPED_TRACE(card);
    w.receive(turnStarted(0, "N", {}));
    // Taken anew in each pass and after the turn start, because the probe at the end of the
    // previous pass threw a card of its own into the trick.
    const std::size_t before = w.driver.state(kTrick)->children.size();
    feed(w, {card, thrown(0, card), " Player 1 Card Thrwod Before Animation "});
    EXPECT_EQ(sorted(w.hand()), sorted(kHostileHand));
    EXPECT_EQ(w.driver.state(kTrick)->children.size(), before);
    expectPlaying(w);
  }
}

TEST(CallBreakHostile, DealsOfTheWrongSizeOrShapeAreLoggedAndTheNextDealPlays) {
  std::vector<std::string> forty;
  for (const char* suit : {"S", "H", "C", "D"}) {
    // Ranks 1 to 10 in four suits make forty different valid codes, so the size of the deal is the
    // only thing wrong with it.
    for (int rank = 1; rank <= 10; ++rank) forty.push_back(std::string(suit) + "-" + std::to_string(rank));
  }
  std::vector<std::string> fourteen = kHostileDealt;
  // C-2 is a valid code that the thirteen do not hold, so this deal is wrong by its length and not
  // by a duplicate.
  fourteen.push_back("C-2");
  // The braces decide the JSON shape: {1, 2, 3} becomes an array, while {{"S", 1}}, a list of name
  // and value pairs, becomes an object. A lost pair of braces would quietly turn one case into
  // another.
  const std::vector<Hostile> cases = {
      {"no cards", hostileDeal(json::array()), "the deal holds no card"},
      {"three cards", hostileDeal({"S-1", "H-12", "D-3"}), "is outside the dealt hand of 3 cards"},
      {"fourteen cards", hostileDeal(fourteen), "holds 14 cards"},
      {"forty cards", hostileDeal(forty), "holds 40 cards"},
      {"cards that are a text", hostileDeal("S-1"), "field kept its default"},
      {"cards that are an object", hostileDeal({{"S", 1}}), "field kept its default"},
      {"cards that are null", hostileDeal(nullptr), "the deal holds no card"},
      {"codes that are no card", hostileDeal({"Z-99", "", "S-0", "H-15", "X"}), "not a card code: Z-99"},
      {"codes that are numbers", hostileDeal({1, 2, 3}), "not a card code: 1"},
      {"dealer at seat 7", hostileDeal(kHostileDealt, 7), "dealer 7 is no seat of the table"},
      {"dealer at seat -1", hostileDeal(kHostileDealt, -1), "dealer -1 is no seat of the table"},
      {"dealer that is a text", hostileDeal(kHostileDealt, "3"), "field kept its default"},
  };
  TableWorld w;
  w.load(false);
  w.store.setString("UID", kUserId);
  w.receive(signUp(0));
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    feed(w, c);
    // Together with the two seconds in feed this gives the bad deal six seconds, as long as the
    // good deal gets below, so that its animation is over before the next deal starts.
    w.run(4.0, kStep);
    w.receive(hostileDeal(kHostileDealt));
    w.run(6.0, kStep);
    EXPECT_EQ(sorted(w.hand()), sorted(kHostileDealt));
    // The probe lays H-10, so of the dealt hearts H-13 and H-12 can beat it and H-2 cannot.
    expectPlaying(w, kHostileDealt, {"H-13", "H-12"});
  }
}

// A snapshot of the own seat 0 holding the hand, changed by `edit`.
std::string snapshot(const std::function<void(json&)>& edit) {
  // Starting from a valid snapshot keeps each case down to what its edit changes, so a logged
  // problem can be traced to that edit.
  json s = json::parse(rejoin(kHostileHand));
  edit(s);
  return s.dump();
}

// The record is complete apart from its seat, so that a case using it fails for the seat number
// and not for a missing field.
json player(int seat) {
  return {{"userId", "bot-" + std::to_string(seat)}, {"username", "X"}, {"profilePicture", ""}, {"seatIndex", seat},
          {"currentCards", json::array()}, {"bid", 1}, {"bidTurn", true}, {"hands", 0}, {"point", 0},
          {"isAuto", false}, {"isLeft", false}};
}

TEST(CallBreakHostile, SnapshotsThatDoNotFitTheTableAreLoggedAndTheNextOneRestores) {
  const std::vector<Hostile> cases = {
      {"nine players", snapshot([](json& s) {
         // Seats 4 to 8 are appended, and the check looks for the line of the last one, seat 8,
         // which shows that the loop over the players got to the end.
         for (int seat = 4; seat < 9; ++seat) s["playarDetail"].push_back(player(seat));
       }), "no panel shows seat 8"},
      {"a player at seat 9", snapshot([](json& s) { s["playarDetail"][1]["seatIndex"] = 9; }), "no panel shows seat 9"},
      {"a player at seat -1", snapshot([](json& s) { s["playarDetail"][2]["seatIndex"] = -1; }), "no panel shows seat -1"},
      {"the own seat 6", snapshot([](json& s) {
         // The own player's record moves along with seatIndex. If only one of them changed, no
         // player would sit at the own seat, which is a different problem with a line of its own
         // in the last test.
         s["seatIndex"] = 6;
         s["playarDetail"][0]["seatIndex"] = 6;
       }), "seatIndex 6 is no seat of the table"},
      {"the own seat at the top of the int range", snapshot([](json& s) {
         s["seatIndex"] = kIntMax;
         s["playarDetail"][0]["seatIndex"] = kIntMax;
       }), "is no seat of the table"},
      {"the own seat at the bottom of the int range", snapshot([](json& s) {
         s["seatIndex"] = kIntMin;
         s["playarDetail"][0]["seatIndex"] = kIntMin;
       }), "is no seat of the table"},
      {"the turn at seat 8", snapshot([](json& s) { s["currentTurn"] = 8; }), "no panel shows seat 8"},
      {"the turn at the bottom of the int range", snapshot([](json& s) { s["currentTurn"] = kIntMin; }), "no panel shows seat"},
      {"the dealer at seat 5", snapshot([](json& s) { s["dealerPlayer"] = 5; }), "no panel shows seat 5"},
      {"seven cards on the table", snapshot([](json& s) {
         // The position in this list is the seat, so the seventh card, at index 6, is the one
         // reported as seat 6.
         s["turnCurrentCards"] = {"H-2", "H-3", "H-5", "H-6", "H-7", "H-8", "H-9"};
         s["turnCardSequence"] = "H";
       }), "no panel shows seat 6"},
      {"codes on the table that are no card", snapshot([](json& s) {
         s["turnCurrentCards"] = {"Z-99", "", "S-0", 7};
       }), "no card picture Z-99"},
      {"players with only a user id", snapshot([](json& s) {
         // The new object is built from the old userId before the assignment replaces the record,
         // so reading p on the right side is fine.
         for (json& p : s["playarDetail"]) p = {{"userId", p["userId"]}};
       }), ""},
      {"players that are numbers", snapshot([](json& s) { s["playarDetail"] = {1, 2, 3}; }), "field kept its default"},
      {"players that are an object", snapshot([](json& s) { s["playarDetail"] = {{"seatIndex", 0}}; }), "field kept its default"},
      {"an own hand of forty cards", snapshot([](json& s) {
         json cards = json::array();
         // The codes run from D-1 to D-13 and start over, so all are valid but repeated: D-1 comes
         // four times (k = 0, 13, 26, 39) and the others three times.
         for (int k = 0; k < 40; ++k) cards.push_back("D-" + std::to_string(k % 13 + 1));
         s["playarDetail"][0]["currentCards"] = cards;
       }), "holds 40 cards"},
      {"an own hand of codes that are no card", snapshot([](json& s) {
         s["playarDetail"][0]["currentCards"] = {"Z-99", "", 5};
       }), "not a card code in the hand: Z-99"},
      {"nine seats and nine players in play", snapshot([](json& s) {
         s["noOfPlayer"] = 9;
         s["totalPlayers"] = 9;
       }), ""},
      {"a huge remaining turn time", snapshot([](json& s) { s["currentTurnTimer"] = kIntMax; }), ""},
      {"a bid turn at seat 8", snapshot([](json& s) {
         // The turn and the second player's record both move to seat 8, so the bid turn does find
         // a player, but one that no panel shows.
         s["isBidTurn"] = true;
         s["currentTurn"] = 8;
         s["playarDetail"][1]["bidTurn"] = false;
         s["playarDetail"][1]["seatIndex"] = 8;
       }), "no panel shows seat 8"},
  };
  playThrough(cases, [](TableWorld& w) {
    // A snapshot may rightly replace hand, seats and turn, so the good one is sent before each
    // probe; without it expectPlaying would compare against a hand the case itself had changed.
    w.receive(rejoin(kHostileHand));
    w.run(1.0, kStep);
  });
}

// The fields of each message and one valid value of each; every field gets every value of another
// JSON type in turn. The away popup shows its texts as they stand and names no field.
struct Fields {
  std::string en;
  json data;
  bool namesTheField = true;
};

std::vector<json> wrongValuesFor(const json& valid) {
  std::vector<json> values = {nullptr, json::array({1, 2}), json{{"a", 1}}, 1e300, -1.5, "seven", true};
  // The JSON library tells integers and decimals apart as types. For the integer 30 all seven
  // values stay, 1e300 and -1.5 included; for a decimal those two drop out; for a text null, the
  // array, the object and true remain.
  std::erase_if(values, [&](const json& v) {
    if (v.type() == valid.type()) return true;
    // A number is the text of a text field, and a boolean is no wrong type for a boolean.
    return valid.is_string() && v.is_number();
  });
  return values;
}

TEST(CallBreakHostile, FieldsOfTheWrongJsonTypeKeepTheirDefaults) {
  const Fields messages[] = {
      {"USER_TURN_STARTED", {{"seatIndex", 1}, {"time", 30}, {"cardSequence", "N"}, {"card", json::array({"H-2"})}}},
      {"USER_THROW_CARD_SHOW", {{"seatIndex", 2}, {"card", "D-9"}, {"breakingSpades", false}, {"turnTimeout", true}}},
      {"USER_BID_TURN_STARTED", {{"seatIndexList", {2}}, {"time", 30}}},
      {"USER_BID_SHOW", {{"seatIndex", 2}, {"bid", 3}}},
      {"WIN_OF_ROUND", {{"seatIndex", 2}, {"handCount", 1}}},
      {"JOIN_TABLE", {{"totalPlayers", 4}, {"playarDetail", {{"seatIndex", 2}, {"userId", "bot-2"}, {"username", "D"}}}}},
      {"LEAVE_TABLE", {{"seatIndex", 2}, {"playerLeave", false}, {"msg", "DISCONNECTED"}}},
      {"TIME_OUT_LEAVE_TABLE_POPUP", {{"tital", "Away"}, {"msg", "Come back"}}, false},
      {"BACK_IN_GAME_PLAYING", {{"seatIndex", 2}}},
      {"LOCK_IN_PERIOD", {{"msg", "No leaving now"}}},
      {"ROUND_TIMER_STARTED", {{"timer", 5}}},
      {"COLLECT_BOOT_VALUE", {{"bootValue", "10"}, {"userIds", {kUserId}}, {"balance", {{{"userId", kUserId}, {"balance", 490}}}}}},
      {"SHOW_SCORE_BOARD", json::parse(hostileBoard("SHOW_SCORE_BOARD", history(1, 1, 1)))["data"]},
      {"WINNER_DECLARE", json::parse(hostileBoard("WINNER_DECLARE", history(1, 1, 1)))["data"]},
      {"SHOW_POPUP", {{"isPopup", true}, {"popupType", "toastPopup"}, {"title", ""}, {"message", "m"}, {"buttonCounts", 0}}},
      {"GTI_INFO", {{"success", true}, {"data", {{"entryFee", "10"}, {"nmberOfRounds", 5}, {"numberOfPlayer", "4"}}}}},
  };
  TableWorld w;
  w.load(false);
  holdHostileHand(w);
  for (const Fields& m : messages) {
    SCOPED_TRACE(m.en);
    // Only the top-level fields are swapped; a nested object such as playarDetail is replaced as a
    // whole.
    for (const auto& [key, valid] : m.data.items()) {
      for (const json& wrong : wrongValuesFor(valid)) {
        // Copying the valid data for each value keeps exactly one field wrong at a time.
        json data = m.data;
        data[key] = wrong;
        SCOPED_TRACE(key + " = " + wrong.dump());
        // Null asks for no log line, whichever field it stands in, so a missing line is a failure
        // only for the other wrong values.
        feedWrongType(w, message(m.en, data), !m.namesTheField || wrong.is_null());
      }
    }
    w.run(2.0, kStep);
    // One probe covers the wrong values of all fields of the message, so a failure here names the
    // message; the field has to be found by narrowing the loop.
    expectPlaying(w);
  }
}

TEST(CallBreakHostile, SnapshotFieldsOfTheWrongJsonTypeKeepTheirDefaults) {
  json valid = json::parse(rejoin(kHostileHand));
  valid["potValue"] = 40.5;  // a decimal field: no number is of the wrong type
  TableWorld w;
  w.load(false);
  holdHostileHand(w);
  for (const auto& [key, value] : valid.items()) {
    // The name selects the handler, so with a wrong value there the text would no longer be
    // treated as a snapshot; wrong names have their own cases in the last test.
    if (key == "en") continue;
    SCOPED_TRACE(key);
    for (const json& wrong : wrongValuesFor(value)) {
      json s = valid;
      s[key] = wrong;
      SCOPED_TRACE(wrong.dump());
      feedWrongType(w, s.dump(), wrong.is_null());
    }
    w.run(2.0, kStep);
    // Wrong fields may have changed the seats or the hand, so a good snapshot brings the known
    // hand back before the probe.
    w.receive(rejoin(kHostileHand));
    w.run(1.0, kStep);
    expectPlaying(w);
  }
}

TEST(CallBreakHostile, TextsThatAreNoMessageAreLoggedAndIgnored) {
  // The brackets balance, so this is well-formed JSON whose only peculiarity is its depth; a
  // reader that recurses once per level could run out of stack on it.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // These texts are passed raw instead of through message(), which could not produce them. A
  // missing or null name counts as not found, while a number or a list counts as an unknown event.
  // In the bid cases 1e400 is beyond a double and 99999999999999999999 beyond 64 bits, so neither
  // can be converted to an int.
  const std::vector<Hostile> cases = {
      {"an empty text", "", "Event Name not Found"},
      {"a text that is no JSON", "USER_TURN_STARTED", "Event Name not Found"},
      {"a JSON cut short", R"({"en":"USER_TURN_STARTED","data":{"seatIndex":0)", "Event Name not Found"},
      {"a list", R"(["USER_TURN_STARTED",{"seatIndex":0}])", "Event Name not Found"},
      {"a number", "42", "Event Name not Found"},
      {"null", "null", "Event Name not Found"},
      {"lists nested five thousand deep", deep, "Event Name not Found"},
      {"no name", R"({"data":{"seatIndex":0}})", "Event Name not Found"},
      {"a name that is a number", R"({"en":7,"data":{}})", "THIS Type Event Not Define"},
      {"a name that is null", R"({"en":null,"data":{}})", "Event Name not Found"},
      {"a name that is a list", R"({"en":["USER_TURN_STARTED"],"data":{"seatIndex":0}})", "THIS Type Event Not Define"},
      {"an unknown name", R"({"en":"USER_TURN_STOLEN","data":{"seatIndex":0}})", "THIS Type Event Not Define"},
      {"data missing", R"({"en":"USER_TURN_STARTED"})", ""},
      {"data null", R"({"en":"USER_THROW_CARD_SHOW","data":null})", ""},
      {"data a list", R"({"en":"USER_TURN_STARTED","data":[0,30,"H",[]]})", "field kept its default"},
      {"data a number", R"({"en":"WIN_OF_ROUND","data":3})", "field kept its default"},
      {"data a text", R"({"en":"SHOW_MY_CARDS","data":"S-1,S-2"})", "the deal holds no card"},
      {"data null for a deal", R"({"en":"SHOW_MY_CARDS","data":null})", "the deal holds no card"},
      {"a huge number", R"({"en":"USER_BID_SHOW","data":{"seatIndex":1,"bid":1e400}})", "data.bid: integer out of range"},
      {"a number beyond int", R"({"en":"USER_BID_SHOW","data":{"seatIndex":1,"bid":99999999999999999999}})",
       "field kept its default"},
      {"away popup data a list", R"({"en":"TIME_OUT_LEAVE_TABLE_POPUP","data":[1,2]})", ""},
      {"away popup data a number", R"({"en":"TIME_OUT_LEAVE_TABLE_POPUP","data":5})", ""},
      {"a snapshot whose players are lists", R"({"en":"REJOIN","playarDetail":[[["x"]]]})", "field kept its default"},
      {"a snapshot without the own player", R"({"en":"REJOIN","seatIndex":0,"noOfPlayer":4,"totalPlayers":4})",
       "no player of the snapshot sits at the own seat 0"},
  };
  // No restore is passed, so the hand from the first snapshot must outlast all of these cases,
  // including the deals without cards and the snapshot without the own player.
  playThrough(cases);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
