// The scene's two log files over a whole game against the scripted server: they hold the game's
// traffic, and the access token that travels in the handshake and the sign-up is in neither. The
// token is set straight into the configuration here, not registered as a log secret as the shell
// does when it reads the host's text, so the file stays clean by the key rule alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "callbreak_scoreboard.h"
#include "scripted_table.h"

namespace MarloGamesCallBreak::testing {
namespace {

using nlohmann::json;

constexpr const char* kEntryLogName = "GameEntries.txt";

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<no file " + path.string() + ">";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(CallBreakLogFiles, AWholeGameIsWrittenToBothFilesWithoutTheAccessToken) {
  ScriptedServer server({"--pace", "fast", "--seat", "1", "--rounds", "1", "--set", "leaveAfterGame=true", "--timer",
                         "newGame=500"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load(true, [](json& settings) {
    settings["writeToFile"] = true;
    settings["_fileName"] = kEntryLogName;
  });
  OwnSeat seat(w, server);

  // One round from the sign-up to the final board, then the server sends the client away.
  ASSERT_TRUE(seat.playUntil([] {
    auto* board = CallBreak_Scoreboard::Inst();
    return board != nullptr && board->WinnerFound;
  }));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));

  // The token did travel: in the handshake and in the sign-up.
  ASSERT_EQ(server.lines("connection").size(), 1u);
  EXPECT_EQ(server.lines("connection").front()["auth"].value("token", ""), kAccessToken);
  ASSERT_EQ(server.requests("SIGNUP").size(), 1u);
  EXPECT_EQ(server.requests("SIGNUP").front()["data"].value("acessToken", ""), kAccessToken);
  const std::size_t throws = server.requests("USER_THROW_CARD").size();
  EXPECT_EQ(throws, 13u);

  const std::filesystem::path folder = w.dir.path() / "data";
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"line log", fileText(folder / "MYLOGS.text")}, {"entry log", fileText(folder / kEntryLogName)}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(file.text.find(kAccessToken), std::string::npos);
    EXPECT_EQ(file.text.find("5f1e2d9a"), std::string::npos) << "no part of the token either";
    // Every request the server got, and what it sent, are in the file.
    EXPECT_EQ(occurrences(file.text, "event Name: SIGNUP"), 1u);
    EXPECT_NE(file.text.find(R"("acessToken":"***")"), std::string::npos) << "the sign-up is written, its token hidden";
    EXPECT_EQ(occurrences(file.text, "event Name: USER_BID<"), server.requests("USER_BID").size());
    EXPECT_EQ(occurrences(file.text, "event Name: USER_THROW_CARD<"), throws);
    for (const char* message : {"JOIN_TABLE", "SHOW_MY_CARDS", "USER_THROW_CARD_SHOW", "WIN_OF_ROUND", "WINNER_DECLARE"}) {
      EXPECT_GT(server.sentCount(message), 0u) << message;
      EXPECT_EQ(occurrences(file.text, std::string(R"(Data Recived From Server  </color>{"en":")") + message + "\""),
                server.sentCount(message))
          << message;
    }
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
