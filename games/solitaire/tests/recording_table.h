/*
 * Implements the table interface without any display, so tests can check what the network code
 * asked for by comparing plain strings. Each void operation turns its arguments into text and
 * hands it to one private function, which appends to a shared list and then runs an optional
 * callback. The question methods return a set or fixed value and leave no entry. Large answers
 * shrink to a short summary such as a size, a state or a card name, so two different messages can
 * give the same line. The list grows until a test clears it, so counts and positions refer to the
 * time since the last clear.
 */
#pragma once
// A table that records every operation the network side asks of it, in order, as
// "Name(arguments)" lines, and answers the questions from fields a test sets.

#include <functional>
#include <string>
#include <vector>

#include "solitaire_table.h"
#include "tolvi/core/format.h"

namespace Solitaire::testing {

// The method names inside the strings are typed by hand and nothing ties them to the methods at
// compile time. Renaming an operation means changing its string here and in the tests that look
// for it.
class RecordingTable final : public SolitaireTable {
 public:
  // Tests clear this list midway so that later checks speak only of what came afterwards.
  std::vector<std::string> calls;
  // Runs at every recorded operation (a test reads the game manager's fields there).
  std::function<void(const std::string& call)> onCall;
  // With true, closing the no-internet popup opens no connection, which the connection tests rely
  // on.
  bool tutorialShowingAnswer = false;
  int themeAnswer = 0;

  // The whole text must match, arguments included: SetFakePanel(true) does not count
  // SetFakePanel(false). Each comparison adds 0 or 1.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  bool has(const std::string& call) const { return count(call) > 0; }
  // The calls whose text starts with `prefix`.
  std::vector<std::string> named(const std::string& prefix) const {
    // Returns copies, so the result stays valid after the list is cleared.
    std::vector<std::string> out;
    for (const auto& c : calls) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. For example, SetTimeBonus finds both SetTimeBonusPopup(...) and
      // SetTimeBonusTexts(...).
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
  // The position of the first call equal to `call` (calls.size() when none).
  std::size_t indexOf(const std::string& call) const {
    // A missing call yields the list's size, which is larger than any real position. The check
    // indexOf(a) < indexOf(b) therefore also holds when b never came, so an order check needs
    // has(b) beside it.
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == call) return i;
    }
    return calls.size();
  }

  void ShowTutorialScreen() override { add("ShowTutorialScreen()"); }
  bool TutorialScreenShowing() override { return tutorialShowingAnswer; }
  void OpenNoInternetPopUp() override { add("OpenNoInternetPopUp()"); }
  void CloseNoInternetPopup() override { add("CloseNoInternetPopup()"); }
  void SetNoInternetOkInteractable(bool interactable) override { add("SetNoInternetOkInteractable(" + yes(interactable) + ")"); }
  void SetReconnectionScreen(bool shown) override { add("SetReconnectionScreen(" + yes(shown) + ")"); }
  void SetNetworkIcon(NetworkLook look) override { add("SetNetworkIcon(" + lookName(look) + ")"); }
  void ShowConfigurationError(const std::string& message) override { add("ShowConfigurationError(" + message + ")"); }
  void ResetGame() override { add("ResetGame()"); }
  void ResetScreens() override { add("ResetScreens()"); }
  void SetMainGamePanel(bool shown) override { add("SetMainGamePanel(" + yes(shown) + ")"); }
  void SetFakePanel(bool shown) override { add("SetFakePanel(" + yes(shown) + ")"); }
  void SetSettingsButtonInteractable(bool interactable) override { add("SetSettingsButtonInteractable(" + yes(interactable) + ")"); }
  void SettingPanelOff() override { add("SettingPanelOff()"); }
  void SetExitPopup(bool shown) override { add("SetExitPopup(" + yes(shown) + ")"); }
  void SetResultScreen(bool shown) override { add("SetResultScreen(" + yes(shown) + ")"); }
  void SetScoreBoard(bool shown) override { add("SetScoreBoard(" + yes(shown) + ")"); }
  void SetTimeUpScreen(bool shown) override { add("SetTimeUpScreen(" + yes(shown) + ")"); }
  void SetUndoButtonInteractable(bool interactable) override { add("SetUndoButtonInteractable(" + yes(interactable) + ")"); }
  void SetStockButtonInteractable(bool interactable) override { add("SetStockButtonInteractable(" + yes(interactable) + ")"); }
  void SetStockButton(bool shown) override { add("SetStockButton(" + yes(shown) + ")"); }
  void SetFinishButtonInteractable(bool interactable) override { add("SetFinishButtonInteractable(" + yes(interactable) + ")"); }
  void SetAutoPlayButton(bool shown) override { add("SetAutoPlayButton(" + yes(shown) + ")"); }
  void SetOwnNameText(const std::string& text) override { add("SetOwnNameText(" + text + ")"); }
  void SetOpponentNameText(const std::string& text) override { add("SetOpponentNameText(" + text + ")"); }
  void SetOwnScoreText(const std::string& text) override { add("SetOwnScoreText(" + text + ")"); }
  void SetOpponentScoreText(const std::string& text) override { add("SetOpponentScoreText(" + text + ")"); }
  void SetBootValueText(const std::string& text) override { add("SetBootValueText(" + text + ")"); }
  void SetShuffleText(const std::string& text) override { add("SetShuffleText(" + text + ")"); }
  void SetTableIdText(const std::string& text) override { add("SetTableIdText(" + text + ")"); }
  // Arguments are joined by a comma and a space without quoting. An empty picture address gives
  // "SetProfileSlot(1, Asha, )", and a test must spell that trailing gap exactly.
  void SetProfileSlot(int slot, const std::string& name, const std::string& pictureUrl) override { add("SetProfileSlot(" + std::to_string(slot) + ", " + name + ", " + pictureUrl + ")"); }
  // There is no image to offer, so code that runs against this table has to accept null here.
  tolvi::ui::Image* OwnPictureImage() override { return nullptr; }
  void SetEmojiSwitch(bool on) override { add("SetEmojiSwitch(" + yes(on) + ")"); }
  void SetPickerUserId(const std::string& userId) override { add("SetPickerUserId(" + userId + ")"); }
  int CurrentTheme() override { return themeAnswer; }
  void SetWaitingBanner(bool shown) override { add("SetWaitingBanner(" + yes(shown) + ")"); }
  // The floats go through num because std::to_string would write 0.5 as 0.500000 and make the
  // expected lines clumsy.
  void MoveWaitingBanner(float x, float y, float seconds) override { add("MoveWaitingBanner(" + num(x) + ", " + num(y) + ", " + num(seconds) + ")"); }
  void SetServerPopup(bool shown) override { add("SetServerPopup(" + yes(shown) + ")"); }
  void SetServerPopupTexts(const std::string& head, const std::string& content, const std::string& button) override { add("SetServerPopupTexts(" + head + ", " + content + ", " + button + ")"); }
  void ShowWarningText(const std::string& text) override { add("ShowWarningText(" + text + ")"); }
  void SetTimeBonusPopup(bool shown) override { add("SetTimeBonusPopup(" + yes(shown) + ")"); }
  void SetTimeBonusTexts(const std::string& base, const std::string& bonus, const std::string& final) override { add("SetTimeBonusTexts(" + base + ", " + bonus + ", " + final + ")"); }
  void TimeBonusTimerSeconds(int seconds) override { add("TimeBonusTimerSeconds(" + std::to_string(seconds) + ")"); }
  void SetGamePlayTimer(int seconds) override { add("SetGamePlayTimer(" + std::to_string(seconds) + ")"); }
  void SetCountDownAnimation(int seconds) override { add("SetCountDownAnimation(" + std::to_string(seconds) + ")"); }
  void TimerOfWaitingForAnotherPlayer(int seconds) override { add("TimerOfWaitingForAnotherPlayer(" + std::to_string(seconds) + ")"); }
  // One move reads, for example, "CardValidationResponseMoveCard(Heart-4 Column_3>Heart true)".
  void CardValidationResponseMoveCard(const CardValidationResponse& answer) override { add("CardValidationResponseMoveCard(" + validation(answer) + ")"); }
  // Only the number of player entries is kept, so the scores themselves cannot be checked through
  // this line.
  void SetUserScore(const ScoreEventResponse& answer) override { add("SetUserScore(" + std::to_string(answer.data.playerScoreData.size()) + ")"); }
  void GameTimerFinish(const std::string& message) override { add("GameTimerFinish(" + message + ")"); }
  void SetWinnersDataA(const ScoreResponse& answer) override { add("SetWinnersDataA(" + std::to_string(answer.data.scoreDetails.size()) + ")"); }
  void StopUndoWait() override { add("StopUndoWait()"); }
  void StartProfileRoulette() override { add("StartProfileRoulette()"); }
  void FixingCardSizing() override { add("FixingCardSizing()"); }
  // A deal of seven columns with 24 cards in the stock reads "SetupGameCard(tab 7 stock 24)". The
  // cards themselves are not recorded.
  void SetupGameCard(const GameSetUpResponse& answer) override { add("SetupGameCard(" + deal(answer.data.tab.size(), answer.data.stock.size()) + ")"); }
  void SetupRejoinGameCard(const RejoinResponse& answer) override { add("SetupRejoinGameCard(" + answer.data.rejoinData.tableState + ")"); }
  void UndoCards(const UndoEvent& answer) override { add("UndoCards(" + answer.data.selectedCard.cardName + ")"); }
  // An empty list is recorded too, as "AllCardSetToFoundation(0)".
  void AllCardSetToFoundation(const AllCardAutoPlayResponse& answer) override { add("AllCardSetToFoundation(" + std::to_string(answer.data.size()) + ")"); }
  void RayCastOffMain() override { add("RayCastOffMain()"); }
  void SetColumnsCatchTouches(bool catches) override { add("SetColumnsCatchTouches(" + yes(catches) + ")"); }
  void ScaleInTable() override { add("ScaleInTable()"); }
  void BgAudioPlay() override { add("BgAudioPlay()"); }
  void SetEmojiPicker(bool shown) override { add("SetEmojiPicker(" + yes(shown) + ")"); }
  void SetEmojiArea(int slot, bool shown) override { add("SetEmojiArea(" + std::to_string(slot) + ", " + yes(shown) + ")"); }
  void PlayEmojiAnimation(const std::string& userId, int emoji) override { add("PlayEmojiAnimation(" + userId + ", " + std::to_string(emoji) + ")"); }

 private:
  static std::string yes(bool b) { return b ? "true" : "false"; }
  static std::string num(float f) { return tolvi::core::formatGeneral(f); }
  static std::string lookName(NetworkLook l) {
    // The look's numeric value is the index, so this order must follow the enum's. An enumerator
    // added in the middle without a name here shifts the later names, and one added at the end
    // reads past the array.
    static const char* names[] = {"None", "Good", "Normal1", "Normal2", "Low", "Bad", "NoInternet"};
    return names[static_cast<int>(l)];
  }
  static std::string deal(std::size_t columns, std::size_t stock) {
    return "tab " + std::to_string(columns) + " stock " + std::to_string(stock);
  }
  static std::string validation(const CardValidationResponse& v) {
    return v.data.selectedCard + " " + v.data.from + ">" + v.data.to + " " + yes(v.data.validCard);
  }
  // The text is stored before the callback runs, so a callback that inspects the list already
  // finds the current call in it.
  void add(std::string call) {
    calls.push_back(std::move(call));
    // The check is needed because calling an empty std::function throws. The callback gets a
    // reference into the list, so it must not clear the list, or cause another recorded call,
    // while it still uses that text.
    if (onCall) onCall(calls.back());
  }
};

}  // namespace Solitaire::testing
