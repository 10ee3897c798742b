// The requests as the server reads them: the sign-up in both modes, key by key and in order, and
// every other request's text.

#include <gtest/gtest.h>

#include <fstream>

#include "messages.h"
#include "recording_table.h"
#include "swapfire_developer_settings.h"
#include "swapfire_socket_event_manager.h"
#include "swapfire_world.h"
#include "tolvi/device/device.h"

namespace Swapfire::testing {
namespace {


// Compared as a whole list, so a key that is added, missing or moved fails both sign-up tests.
const std::vector<std::string> kSignUpKeys = {
    "accessToken", "minPlayer", "noOfPlayer", "isUseBot", "entryFee", "moneyMode", "totalRound", "gameBoard",
    "movePerRound", "userId", "userName", "profilePic", "lobbyId", "gameId", "isFTUE", "gameModeId", "latitude",
    "longitude", "winningAmount", "deviceId", "rake", "boosterType", "projectType"};

// Keys in the order written (nlohmann's ordered_json keeps it).
nlohmann::ordered_json ordered(const std::string& text) { return nlohmann::ordered_json::parse(text); }

// Takes ordered_json because plain nlohmann json sorts its keys by name, and the order written
// would be lost.
std::vector<std::string> orderedKeys(const nlohmann::ordered_json& object) {
  std::vector<std::string> out;
  for (const auto& [k, v] : object.items()) out.push_back(k);
  return out;
}

TEST(ProtocolTest, TheHostModeSignUpCarriesTheConfigurationInItsOrder) {
  SwapfireWorld world;
  RecordingTable table;
  world.load(&table, [](json& s) { s["ALLServerURL"] = json::array(); });
  const auto text = ordered(Swapfire_SocketEventManager::SignUpData());
  // The sign-up has a single outer key, with no event name beside it.
  ASSERT_EQ(orderedKeys(text), (std::vector<std::string>{"data"}));
  const auto& d = text["data"];
  EXPECT_EQ(orderedKeys(d), kSignUpKeys);
  EXPECT_EQ(d["accessToken"], kAccessToken);
  // The type is checked apart from the value: the fee is written as a number, while the position,
  // the winning amount and the rake are written as texts.
  EXPECT_TRUE(d["entryFee"].is_number());
  EXPECT_EQ(d["entryFee"], 12.5);
  EXPECT_EQ(d["latitude"], "12.97");
  EXPECT_EQ(d["longitude"], "77.59");
  EXPECT_EQ(d["winningAmount"], "21.75");
  EXPECT_EQ(d["rake"], "10.5");
  EXPECT_EQ(d["deviceId"], tolvi::device::Device::current()->uniqueId());
  EXPECT_EQ(d["totalRound"], 5);
  EXPECT_EQ(d["gameBoard"], 7);
  EXPECT_EQ(d["movePerRound"], 2);
  EXPECT_EQ(d["boosterType"], "ROCKET");
  EXPECT_EQ(d["isUseBot"], true);
  EXPECT_EQ(d["isFTUE"], true);
  EXPECT_EQ(d["projectType"], "tolvi");
  // The sign-up text built above does contain the token, so whatever is logged on the way has to
  // leave it out.
  EXPECT_EQ(world.log.count(kAccessToken), 0u) << "the token never reaches a log line";
}

TEST(ProtocolTest, TheDeveloperModeSignUpTakesTheSampleValuesAndTheTokenFromOutsideTheSource) {
  SwapfireWorld world;
  RecordingTable table;
  world.loadOffline(&table);
  {
    // The block closes the stream, which puts the text on disk before it is read. The file is
    // written after the world has loaded, so the token must be read when the sign-up is built.
    std::ofstream file(DeveloperSettings::file());
    file << R"({"token": "developer-token-from-file"})";
  }
  const auto d = ordered(Swapfire_SocketEventManager::SignUpData())["data"];
  EXPECT_EQ(orderedKeys(d), kSignUpKeys);
  const std::string id = tolvi::device::Device::current()->uniqueId();
  EXPECT_EQ(d["accessToken"], "developer-token-from-file");
  EXPECT_EQ(d["userId"], id);
  EXPECT_EQ(d["deviceId"], id);
  // The name is the last five characters of the device id. An id shorter than five would make
  // substr throw here.
  EXPECT_EQ(d["userName"], id.substr(id.size() - 5));
  EXPECT_EQ(d["projectType"], "");
  EXPECT_EQ(d["isFTUE"], false);
  EXPECT_EQ(d["entryFee"], 5.0);
  EXPECT_EQ(d["latitude"], "14.45");
  EXPECT_EQ(d["winningAmount"], "9");
  EXPECT_EQ(d["rake"], "10");
  // The sample ids are checked by length alone.
  EXPECT_EQ(d["gameId"].get<std::string>().size(), 18u);
  EXPECT_EQ(d["gameModeId"].get<std::string>().size(), 22u);
  EXPECT_EQ(world.log.count("developer-token-from-file"), 0u);

  // The second sign-up finds no file and carries an empty token, which shows that the first one
  // was not kept in memory. Removing it also keeps it from the tests that follow.
  std::filesystem::remove(DeveloperSettings::file());
  EXPECT_EQ(ordered(Swapfire_SocketEventManager::SignUpData())["data"]["accessToken"], "");
  EXPECT_TRUE(world.log.contains("the sign-up carries no token"));
}

TEST(ProtocolTest, TheOtherRequestsInTheirForms) {
  SwapfireWorld world;
  RecordingTable table;
  world.loadOffline(&table);
  // The requests take the user and table ids from this answer, so it must be received before the
  // array below is built, which is when the requests are written.
  world.receive(signUp());
  const std::string ids = R"("userId":"user-17","tableId":"swapfire-table-0001")";
  struct Case {
    std::string text, expected;
  };
  // The reshuffle and hammer forms put an "en" key ahead of the data; the others here have none.
  // The heartbeat is the one without the ids.
  const Case cases[] = {
      {Swapfire_SocketEventManager::SendHeartBeatData(), R"({"data":{"brelin":"Tovik"}})"},
      {Swapfire_SocketEventManager::SendMovePieceData(10, {2, 3}, {2, 4}),
       "{\"data\":{" + ids + R"(,"selected_piece":10,"from":{"row":2,"column":3},"to":{"row":2,"column":4}}})"},
      {Swapfire_SocketEventManager::SendLeaveTableRequest(), "{\"data\":{" + ids + "}}"},
      {Swapfire_SocketEventManager::SendReShuffleEvent(), "{\"en\":\"\",\"data\":{" + ids + "}}"},
      {Swapfire_SocketEventManager::SendHammerEvent(4, 5), "{\"en\":\"\",\"data\":{" + ids + R"(,"hammerPosition":{"row":4,"column":5}}})"},
      {Swapfire_SocketEventManager::SendPreHammerEvent(true), "{\"data\":{" + ids + R"(,"isHammerClick":true}})"},
      {Swapfire_SocketEventManager::SendBoosterAvtivateEvent(), "{\"data\":{" + ids + "}}"},
      {Swapfire_SocketEventManager::SendHintEvent(), "{\"data\":{" + ids + "}}"},
  };
  // Whole texts are compared, so key order and the absence of spaces count as well.
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace Swapfire::testing
