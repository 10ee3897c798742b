// The event receiver with a recording table: each message's steps in their order, the
// connection's bookkeeping, the click modes around the power answers, and what is dropped.
#include <gtest/gtest.h>

#include "bingo_world.h"
#include "recording_table.h"

namespace Bingo::testing {
namespace {

// Loads the world offline with a RecordingTable in the table's place. A test feeds raw text to
// world.receive, then compares table.calls or looks at the manager, the connection and the log.
class ReceiverScene {
 public:
  ReceiverScene() {
    world.loadOffline(&table);
    // Calls recorded during loading are dropped, because tests compare the whole call list by
    // equality and a leftover entry would fail them.
    table.clear();
  }
  // Counts sends by their log line, as the scene runs offline.
  std::size_t sends(const std::string& name) const { return world.log.count("|| SendDataToSocket || " + name); }
  BingoWorld world;
  RecordingTable table;
};

// Plain concatenation without escaping, so data must already be JSON text: SEND_BALL with {} gives
// {"en":"SEND_BALL","data":{}}.
std::string rawMessage(const std::string& en, const std::string& data) { return R"({"en":")" + en + R"(","data":)" + data + "}"; }

// Each row's call list is matched whole, so a missing, extra or swapped step fails it.
// WINNER_DECLARE, for one, must stop the time-up sound before clearing its clip and show the
// waiting view last.
TEST(BingoReceiver, EachMessageReachesItsHandlerWithItsStepsInOrder) {
  struct Case {
    std::string en, data;
    std::vector<std::string> calls;
  };
  // The expected strings follow RecordingTable's formats: ballNumber 12 with ballType B becomes
  // SendBallHandler(12B). A suffix after @ is the click mode while the handler ran. FREE_DAUB
  // starts in SELECT_BALL yet records SELECT_FREE_DAUB, so the receiver must switch the mode
  // before it calls the handler. The last three rows reach no table method.
  const Case cases[] = {
      {"JOIN_TABLE", R"({"tableId":"t-1","totalTime":120,"playersArray":[{"userId":"user-15","seatIndex":0}],"board":[1,2]})",
       {"ClearTimeUpClip", "JoinTableHandler(t-1,1)"}},
      {"NEW_USER", R"({"userId":"bot-1","seatIndex":1})", {"ClearTimeUpClip", "NewUserHandler(bot-1)"}},
      {"SEND_BALL", R"({"ballNumber":12,"ballType":"B","totalTime":6,"remainingTime":6})", {"SendBallHandler(12B)"}},
      {"SELECT_BALL", R"({"seatIndex":0,"selectedBall":12,"addScore":10})", {"SelectBallResponseHandler(12,10)"}},
      {"WINNER_DECLARE", R"({"WinningArray":[],"isDraw":true})",
       {"StopTimeUp", "ClearTimeUpClip", "StopBackgroundAndEffects", "WinnerWaitPreloader"}},
      {"BINGO", R"({"bingoIndexes":[0,1,2,3,4]})", {"BingoHandler(5)"}},
      {"DOUBLE_SCORE", R"({"doubleScore":true})", {"DoubleScoreHandler@SELECT_DOUBLE_SCORE"}},
      {"EXTRA_TIME", R"({"addTime":15})", {"ExtraTimeHandler(15)"}},
      {"FREE_DAUB", R"({"freeDaub":true})", {"FreeDaubHandling@SELECT_FREE_DAUB"}},
      {"SELECT_FREE_DAUB", R"({"selectedBall":3})", {"SelectFreeDaubClickHandler@SELECT_FREE_DAUB"}},
      {"GOLDEN_BALL", R"({"goldenBall":true,"lisOfGoldenBalls":[{"ballNumber":3},{"ballNumber":4}]})",
       {"GoldenBallPowerFirstResponse(2)@SELECT_GOLDEN_BALL"}},
      {"GOLDEN_BALL_FROM_FOUR", R"({"ballNumber":3})", {"GoldenBallFromFourResponse@SELECT_BALL"}},
      {"SELECT_GOLDEN_BALL", R"({"selectedBall":3})", {"SelectNumberOfGoldenBall@SELECT_GOLDEN_BALL"}},
      {"SELECT_DOUBLE_SCORE", R"({"selectedBall":3})", {"SelectDoubleScoreNumber@SELECT_DOUBLE_SCORE"}},
      {"SCORE_BOARD", R"({"scoreBoard":[{"firstValue":1,"totalPoints":10}]})", {"ScoreBoardFirstHandler(1)"}},
      {"LEAVE_TABLE", R"({"userId":"bot-1"})", {"LeaveTableHandling(bot-1)"}},
      {"USERS_SCORE", R"({"allUserScore":[{"seatIndex":0},{"seatIndex":1}]})", {"UserScoreUpdateHandler(2)"}},
      {"TIME_OVER", R"({"userId":"user-15","isGameFinished":true})", {"TimeOverReceive(user-15)"}},
      {"ALERT", R"({"Message":"Table closed"})", {"AlertPopUp(Table closed)"}},
      {"PLAYER_NOT_FOUND", R"({"Message":"Nobody came"})", {"NoPlayerFoundPopUp(Nobody came)"}},
      {"REJOIN", R"({"table":{"tableId":"t-2"},"sendBallList":[{"ballNumber":5}]})", {"ResetGame", "RejoinDataSet(t-2,1)"}},
      {"COLLECT_BOOT", R"({})", {}},
      {"WIN_CONFIRMATION", R"({})", {}},
      {"NOT_A_MESSAGE", R"({})", {}},
  };
  for (const Case& c : cases) {
    // A fresh scene per row keeps calls, log counts and click mode from leaking into the next one.
    ReceiverScene s;
    s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_BALL;
    // The three answers that finish a power start in that power's mode. Their handlers must still
    // see it, which shows that the return to SELECT_BALL comes after the call.
    if (c.en == "SELECT_FREE_DAUB") s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_FREE_DAUB;
    if (c.en == "SELECT_GOLDEN_BALL") s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_GOLDEN_BALL;
    if (c.en == "SELECT_DOUBLE_SCORE") s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_DOUBLE_SCORE;
    const std::string text = rawMessage(c.en, c.data);
    s.world.receive(text);
    EXPECT_EQ(s.table.calls, c.calls) << c.en;
    // The name is logged once even for messages that make no table call, the unknown NOT_A_MESSAGE
    // included.
    EXPECT_EQ(s.world.log.count(c.en + "  </b></color><color=blue><b> || RECVIE EVENT NAME"), 1u) << c.en;
  }
}

// Looks at the mode left after the message, where the test above looks at the mode during the
// handler. In the GOLDEN_BALL_FROM_FOUR row the recording handler itself sets SELECT_BALL, so
// ending in SELECT_GOLDEN_BALL proves that the receiver writes the mode after the handler returns.
TEST(BingoReceiver, PowerAnswersLeaveTheClickModeTheirRowNames) {
  const std::pair<std::string, BoardNumberEnum> after[] = {
      {"SELECT_FREE_DAUB", BoardNumberEnum::SELECT_BALL},     {"SELECT_DOUBLE_SCORE", BoardNumberEnum::SELECT_BALL},
      {"SELECT_GOLDEN_BALL", BoardNumberEnum::SELECT_BALL},   {"GOLDEN_BALL_FROM_FOUR", BoardNumberEnum::SELECT_GOLDEN_BALL},
      {"FREE_DAUB", BoardNumberEnum::SELECT_FREE_DAUB},       {"DOUBLE_SCORE", BoardNumberEnum::SELECT_DOUBLE_SCORE},
      {"GOLDEN_BALL", BoardNumberEnum::SELECT_GOLDEN_BALL},   {"WINNER_DECLARE", BoardNumberEnum::SELECT_BALL},
      {"SEND_BALL", BoardNumberEnum::SELECT_FREE_DAUB},  // untouched
  };
  for (const auto& [en, mode] : after) {
    ReceiverScene s;
    s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_FREE_DAUB;
    // The data is an empty object, so the mode has to follow from the message name and not from a
    // field such as freeDaub.
    s.world.receive(rawMessage(en, "{}"));
    EXPECT_EQ(s.world.manager().boardNumberEnum, mode) << en;
  }
}

// Every value checked here is first set to its opposite or to something else, so that the answer
// itself has to change it: guard, retry counter, loader and Bingo button.
TEST(BingoReceiver, TheSignUpAnswerClearsTheGuardAndResetsTheTable) {
  ReceiverScene s;
  SocketConnection& c = s.world.connection();
  c.isSignRequested = true;
  c.signUpRetryCounter = 4;
  // Schedules the retry so that its cancellation can be seen; left pending, it could still fire
  // after the answer.
  c.callLater("CheakSignUp", 4);
  s.world.manager().ShowLoader(true);
  s.world.manager().SetBingoButtonInteractable(true);
  s.world.receive(rawMessage("SIGNUP", R"({"userId":"srv-id-9","userProfile":"http://127.0.0.1/p.png","token":"x"})"));
  EXPECT_FALSE(c.isSignRequested);
  EXPECT_EQ(c.signUpRetryCounter, 0);
  EXPECT_FALSE(c.isPending("CheakSignUp"));
  EXPECT_FALSE(s.world.loader().shown());
  EXPECT_FALSE(s.world.manager().bingoButton->interactable());
  // The reset is the one table call that a sign-up answer makes.
  EXPECT_EQ(s.table.calls, std::vector<std::string>{"ResetGame"});
  EXPECT_EQ(s.world.builder().selfUserID, "srv-id-9");
  EXPECT_EQ(UiEventHandler::Instance()->userProfileUrl, "http://127.0.0.1/p.png");
}

TEST(BingoReceiver, ABallHidesTheStartPanelAndEnablesBingoBeforeItIsShown) {
  ReceiverScene s;
  s.world.manager().ShowGameStartPanel(true);
  s.world.receive(rawMessage("SEND_BALL", R"({"ballNumber":70,"ballType":"O"})"));
  EXPECT_FALSE(s.world.shown(path::kGameStart));
  EXPECT_TRUE(s.world.manager().bingoButton->interactable());
  // The ball has just enabled the button in this same scene, so the join must be what disables it.
  s.world.receive(rawMessage("JOIN_TABLE", R"({"tableId":"t"})"));
  EXPECT_FALSE(s.world.manager().bingoButton->interactable());
}

// Three declarations in one scene must give totals of 1, 2 and 3, so a repeated declaration is
// confirmed again but not twice.
TEST(BingoReceiver, EveryWinnerDeclareIsConfirmedExactlyOnce) {
  ReceiverScene s;
  for (int i = 1; i <= 3; ++i) {
    s.world.receive(rawMessage("WINNER_DECLARE", R"({"WinningArray":[{"userId":"user-15","isWinner":true}]})"));
    EXPECT_EQ(s.sends("WIN_CONFIRMATION"), static_cast<std::size_t>(i));
  }
  // The server's own WIN_CONFIRMATION must not be answered, or the two sides would confirm each
  // other without end; the total stays at 3.
  s.world.receive(rawMessage("WIN_CONFIRMATION", "{}"));
  EXPECT_EQ(s.sends("WIN_CONFIRMATION"), 3u);
}

// Guard and loader are checked straight after the message, the popup and its title after one frame
// has run.
TEST(BingoReceiver, AServerPopupEndsTheGuardAndHidesTheLoader) {
  ReceiverScene s;
  s.world.connection().isSignRequested = true;
  s.world.manager().ShowLoader(true);
  s.world.receive(rawMessage("SHOW_POPUP", R"({"title":"Hold on","message":"Maintenance","buttonCounts":1,"button_text":["OK"],"button_methods":["HideServer_CommonPopup"]})"));
  EXPECT_FALSE(s.world.connection().isSignRequested);
  EXPECT_FALSE(s.world.loader().shown());
  s.world.frame();
  EXPECT_TRUE(s.world.shown(path::kServerPopup));
  EXPECT_EQ(s.world.text(path::kServerTitle), "Hold on");
}

// Covers empty text, broken JSON, an array, a missing name, a null name, a bare string and a key
// in capitals. All end in the same log line without a table call, so the key "en" is
// case-sensitive.
TEST(BingoReceiver, TextsWithoutANameOrNoJsonAreDropped) {
  for (const char* text : {"", "{not json", "[1,2]", R"({"data":{}})", R"({"en":null,"data":{}})", "\"SIGNUP\"", R"({"EN":"SIGNUP"})"}) {
    ReceiverScene s;
    s.world.receive(text);
    EXPECT_TRUE(s.table.calls.empty()) << text;
    EXPECT_TRUE(s.world.log.contains("a message without \"en\"")) << text;
  }
}

}  // namespace
}  // namespace Bingo::testing
