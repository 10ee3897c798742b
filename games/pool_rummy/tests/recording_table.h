/*
 * Stands in for the real table in tests and draws nothing. Each void override turns its arguments
 * into one line of text and hands it to add, which stores the line and then runs the test's hook.
 * Tests read the result back with has, count and named, or compare the whole list, so the exact
 * spelling and spacing of a line is what they depend on. The list grows until a test clears it,
 * which tests do between phases to look at one step alone.
 */
#pragma once
// A table that records every call the network side makes on it, in order, as "Name(arguments)"
// lines (records by a short summary), and answers its questions from fields a test sets.

#include <functional>
#include <string>
#include <vector>

#include "pool_rummy_table.h"

namespace PoolRummy::testing {

// Changing the text of an override breaks the tests that spell out its line, and a has that
// expects false would then pass without checking anything. Search the tests for the method's name
// before touching its format.
class RecordingTable final : public PoolRummyTable {
 public:
  // Public so that a test can clear it or compare it whole, which also checks the order of the
  // calls and that no others were made.
  std::vector<std::string> calls;
  // Optional; runs inside the table call, once its line is stored, so a test can react at that
  // very moment rather than after the frame.
  std::function<void(const std::string& call)> onCall;
  // The answer of LoadingScreenActive; a test sets it before the code under test asks.
  bool loadingScreenActive = false;
  bool hasRejoinPopup = true;

  // Matches whole lines, arguments included: "SetDropButton(true)" finds nothing when only
  // "SetDropButton(false)" was recorded, and the bare name matches no line at all.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  bool has(const std::string& call) const { return count(call) > 0; }
  // Matches the start of a line, whatever the arguments. A name that begins other names picks
  // those up too: "SetLoader" also returns the SetLoaderExtra, SetLoaderText and SetLoaderWords
  // lines, while "SetLoader(" returns its own alone.
  std::vector<std::string> named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  void SetLoader(bool a0) override { add("SetLoader(" + yes(a0) + ")"); }
  void SetLoaderExtra(bool a0) override { add("SetLoaderExtra(" + yes(a0) + ")"); }
  void SetLoaderText(bool a0) override { add("SetLoaderText(" + yes(a0) + ")"); }
  void SetLoaderWords(const std::string& a0) override { add("SetLoaderWords(" + a0 + ")"); }
  void ShowSocketErrorPopup(const std::string& a0) override { add("ShowSocketErrorPopup(" + a0 + ")"); }
  void HideSocketErrorPopup() override { add("HideSocketErrorPopup()"); }
  void SetInternetGonePanel(bool a0) override { add("SetInternetGonePanel(" + yes(a0) + ")"); }
  // The look is written as its number, so NetworkLook::Good reads "SetNetworkLook(0)". Reordering
  // the enum changes the recorded lines.
  void SetNetworkLook(NetworkLook a0) override { add("SetNetworkLook(" + std::to_string(static_cast<int>(a0)) + ")"); }
  // A question leaves no line behind, so asking it does not disturb a test that compares the whole
  // list.
  bool LoadingScreenActive() override { return loadingScreenActive; }
  void SetRejoinPopup(bool a0) override { add("SetRejoinPopup(" + yes(a0) + ")"); }
  bool HasRejoinPopup() override { return hasRejoinPopup; }
  void SetSelectPlayerPanel(bool a0) override { add("SetSelectPlayerPanel(" + yes(a0) + ")"); }
  void SetWaitingAnotherPlayerPanel(bool a0) override { add("SetWaitingAnotherPlayerPanel(" + yes(a0) + ")"); }
  void SetDashboardPanel(bool a0) override { add("SetDashboardPanel(" + yes(a0) + ")"); }
  void SetLeavePopup(bool a0) override { add("SetLeavePopup(" + yes(a0) + ")"); }
  void SetDropPopup(bool a0) override { add("SetDropPopup(" + yes(a0) + ")"); }
  void SetFinishPopup(bool a0) override { add("SetFinishPopup(" + yes(a0) + ")"); }
  // Written as the enum's number, as for the network look, so the expected text follows the order
  // of HeaderKind.
  void SetHeader(HeaderKind a0) override { add("SetHeader(" + std::to_string(static_cast<int>(a0)) + ")"); }
  void SetGameTypeText(const std::string& a0) override { add("SetGameTypeText(" + a0 + ")"); }
  void SetCurrentRoundText(const std::string& a0) override { add("SetCurrentRoundText(" + a0 + ")"); }
  void SetTableIdText(const std::string& a0) override { add("SetTableIdText(" + a0 + ")"); }
  void SetBetAmountText(const std::string& a0) override { add("SetBetAmountText(" + a0 + ")"); }
  void SetWalletText(const std::string& a0) override { add("SetWalletText(" + a0 + ")"); }
  void SetTotalBootAmountText(const std::string& a0) override { add("SetTotalBootAmountText(" + a0 + ")"); }
  void SetLeaveTableButton(bool a0) override { add("SetLeaveTableButton(" + yes(a0) + ")"); }
  void SetScoreCardButton(bool a0) override { add("SetScoreCardButton(" + yes(a0) + ")"); }
  void SetLastDealButton(bool a0) override { add("SetLastDealButton(" + yes(a0) + ")"); }
  void TableSetting(int a0, int a1) override { add("TableSetting(" + std::to_string(a0) + ", " + std::to_string(a1) + ")"); }
  void ResetTableProfile(int a0) override { add("ResetTableProfile(" + std::to_string(a0) + ")"); }
  void SetUniqueNoForResetTableProfile(int a0) override { add("SetUniqueNoForResetTableProfile(" + std::to_string(a0) + ")"); }
  // Strings go in without quotes, so an empty one shows only as a gap between commas:
  // "SetUserInformation(0, , user-asha, 2, 0, PLAYING)" has an empty second argument.
  void SetUserInformation(int a0, const std::string& a1, const std::string& a2, int a3, int a4, const std::string& a5) override { add("SetUserInformation(" + std::to_string(a0) + ", " + a1 + ", " + a2 + ", " + std::to_string(a3) + ", " + std::to_string(a4) + ", " + a5 + ")"); }
  void SetSeatInformation(int a0, const std::string& a1, const std::string& a2, int a3, const std::string& a4) override { add("SetSeatInformation(" + std::to_string(a0) + ", " + a1 + ", " + a2 + ", " + std::to_string(a3) + ", " + a4 + ")"); }
  void SetUserView(int a0) override { add("SetUserView(" + std::to_string(a0) + ")"); }
  // Its name begins with SetUserView, so named("SetUserView") returns the lines of both methods.
  void SetUserViewAt(int a0) override { add("SetUserViewAt(" + std::to_string(a0) + ")"); }
  // The message is kept as it comes, spaces included: " LEFT " is recorded as
  // "SetDeclairMassage(2,  LEFT )", with two spaces after the comma.
  void SetDeclairMassage(int a0, const std::string& a1) override { add("SetDeclairMassage(" + std::to_string(a0) + ", " + a1 + ")"); }
  void HideMyPlayerUserName() override { add("HideMyPlayerUserName()"); }
  void ResetTableBeforeLockIn(int a0) override { add("ResetTableBeforeLockIn(" + std::to_string(a0) + ")"); }
  void SetPlayerDealer(int a0) override { add("SetPlayerDealer(" + std::to_string(a0) + ")"); }
  void SetPlayerTurnStopAll() override { add("SetPlayerTurnStopAll()"); }
  // The flags become words and the numbers stay plain, as in "SetPlayerTurn(0, 30, 30, false,
  // true)". The prefix "SetPlayerTurn" also matches the two stop methods.
  void SetPlayerTurn(int a0, int a1, int a2, bool a3, bool a4) override { add("SetPlayerTurn(" + std::to_string(a0) + ", " + std::to_string(a1) + ", " + std::to_string(a2) + ", " + yes(a3) + ", " + yes(a4) + ")"); }
  void SetPlayerTurnStop(int a0) override { add("SetPlayerTurnStop(" + std::to_string(a0) + ")"); }
  void CollectBootValueFromUSer(int a0) override { add("CollectBootValueFromUSer(" + std::to_string(a0) + ")"); }
  // Both numbers go through num, which trims the trailing zeros, so a scale of 1.2 is expected as
  // "1.2" and not as "1.200000".
  void ScaleOwnSeat(float a0, double a1) override { add("ScaleOwnSeat(" + num(a0) + ", " + num(a1) + ")"); }
  void SetPlayerScore(const std::string& a0) override { add("SetPlayerScore(" + a0 + ")"); }
  void SetDropButton(bool a0) override { add("SetDropButton(" + yes(a0) + ")"); }
  void SetDiscardAndFinishButton() override { add("SetDiscardAndFinishButton()"); }
  void SetSortButton() override { add("SetSortButton()"); }
  void SetGroupButton() override { add("SetGroupButton()"); }
  void ShowTableCard() override { add("ShowTableCard()"); }
  // Card ids are listed in full, parted by single spaces; an empty list leaves the parentheses
  // empty.
  void SetWildCardSprite(const std::vector<std::string>& a0) override { add("SetWildCardSprite(" + join(a0) + ")"); }
  void SetClosedCard() override { add("SetClosedCard()"); }
  void SetOpenCard(const std::vector<std::string>& a0) override { add("SetOpenCard(" + join(a0) + ")"); }
  void SetDeckInput(bool a0) override { add("SetDeckInput(" + yes(a0) + ")"); }
  void ShowSwitchTableButton() override { add("ShowSwitchTableButton()"); }
  // Only the size of the closed deck is kept, so two reshuffles with different cards but equal
  // counts record the same line.
  void Shuffle(const ReshuffleCardEventRecieved& a0) override { add("Shuffle(" + std::to_string(a0.data.closedDeck.size()) + " closed" + ")"); }
  void SetHandInput(bool a0) override { add("SetHandInput(" + yes(a0) + ")"); }
  // A hand is recorded as the size of each group, not its cards: groups of 3, 4, 3 and 3 give
  // "SetCardsInGroup(3|4|3|3)". A test that cares about the ids has to check them elsewhere.
  void SetCardsInGroup(const std::vector<Card>& a0) override { add("SetCardsInGroup(" + groups(a0) + ")"); }
  void ShowDroppedHand() override { add("ShowDroppedHand()"); }
  void SetTossCardAnimation(const TossCardEventRecievedData& a0) override { add("SetTossCardAnimation(" + std::to_string(a0.tossDetail.size()) + " cards" + ")"); }
  void CardSpradeAnimation(const ProvidedCardRecievedData& a0) override { add("CardSpradeAnimation(" + groups(a0.cards) + ")"); }
  void SetButtonBar(bool a0) override { add("SetButtonBar(" + yes(a0) + ")"); }
  // The picked card and the group sizes are parted by a space, not a comma: picking S_5_0_1 into
  // groups of 3 and 11 gives "(S_5_0_1 3|11)".
  void GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& a0) override { add("GetResponsePickCardFromclosedDesk(" + a0.pickUpCard + " " + groups(a0.cards) + ")"); }
  void GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& a0) override { add("GetResponsePickCardFromOpenDesk(" + a0.pickUpCard + " " + groups(a0.cards) + ")"); }
  void GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& a0) override { add("GetResponseDiscardButtonclick(" + groups(a0.cards) + ")"); }
  void GetResponseSortButtonClick(const SortButtonEventRecievedData& a0) override { add("GetResponseSortButtonClick(" + groups(a0.cards) + ")"); }
  void GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& a0) override { add("GetResponseGroupButtonClick(" + groups(a0.cards) + ")"); }
  void GetResponseEndDragEvent(const EndDragEventRecievedData& a0) override { add("GetResponseEndDragEvent(" + groups(a0.cards) + ")"); }
  void GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved& a0) override { add("GetResponeShowOpenDeskCardEvent(" + std::to_string(a0.data.opendDeck.size()) + ")"); }
  void GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& a0) override { add("GetResponseFinishbuttonClick(" + groups(a0.cards) + ")"); }
  void GetResponseDecliarButtonClick(const DeclareResponse& a0) override { add("GetResponseDecliarButtonClick(" + a0.data.massage + ")"); }
  void ResetButtons() override { add("ResetButtons()"); }
  void ShowServerPopup(const ServerPopupDataResponse& a0) override { add("ShowServerPopup(" + a0.data.popup.title.str() + ")"); }
  void StartRTSTimer(int a0, const std::string& a1) override { add("StartRTSTimer(" + std::to_string(a0) + ", " + a1 + ")"); }
  void OpenBigTopMsgToast(const std::string& a0) override { add("OpenBigTopMsgToast(" + a0 + ")"); }
  void CloseBigTopMsgToast() override { add("CloseBigTopMsgToast()"); }
  void CloseCenterMsgToast() override { add("CloseCenterMsgToast()"); }
  void OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved& a0) override { add("OpenRejoinGameAgainPopUp(" + a0.data.title + ")"); }
  void CloseAndResetScoreBoard() override { add("CloseAndResetScoreBoard()"); }
  void OpenAndSetScoreBoard(const ScoreBoardEventRecievedData& a0) override { add("OpenAndSetScoreBoard(" + std::to_string(a0.scoreBoradTable.size()) + " rows" + ")"); }
  void SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse& a0) override { add("SetUserDataDeclareInScoreBoard(" + std::to_string(a0.data.size()) + " rows" + ")"); }
  void CloseAndResetScoreCard() override { add("CloseAndResetScoreCard()"); }
  // The number comes from the record's own rows field, whereas the score board methods above count
  // the entries of their list.
  void GetResponseScoreCard(const ScoreCardDataRecieved& a0) override { add("GetResponseScoreCard(" + std::to_string(a0.data.rows) + " rows" + ")"); }
  void OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse& a0) override { add("OpenSplitButtonOnScoreBoard(" + a0.data.message + ")"); }
  void OpenAndSetSplitPopupData(const SplitPopupResponseHandler& a0) override { add("OpenAndSetSplitPopupData(" + a0.data.message + ")"); }
  void OpenSplitResultPopup(const SplitPopupResponseHandler& a0) override { add("OpenSplitResultPopup(" + a0.data.message + ")"); }
  void ResetSplitPopups() override { add("ResetSplitPopups()"); }
  void GetResponseTableInformation(const GetTableInfoRecieved& a0) override { add("GetResponseTableInformation(" + a0.data.tableId + ")"); }
  void CloseSettingsMenu() override { add("CloseSettingsMenu()"); }
  void OpenServer_CenterToastPopup(const std::string& a0) override { add("OpenServer_CenterToastPopup(" + a0 + ")"); }
  void OpenServer_DownToastPopup(const std::string& a0) override { add("OpenServer_DownToastPopup(" + a0 + ")"); }
  // Ends in " rows" like the score board's line, but the count is taken from the board nested in
  // the rejoin record.
  void OpenRejoinScoreBoard(const RejoinEventRecivedData& a0) override { add("OpenRejoinScoreBoard(" + std::to_string(a0.scoreBord.scoreBoradTable.size()) + " rows)"); }
  void SetRejoinHand(const std::vector<Card>& a0) override { add("SetRejoinHand(" + groups(a0) + ")"); }
  void SetRejoinPlayerCards(const std::string& a0) override { add("SetRejoinPlayerCards(" + a0 + ")"); }
  void SetFinishCard(const std::vector<std::string>& a0) override { add("SetFinishCard(" + join(a0) + ")"); }
  void SetDeclairingMode(int a0, int a1) override { add("SetDeclairingMode(" + std::to_string(a0) + ", " + std::to_string(a1) + ")"); }
  void SetDeclareButton(bool a0) override { add("SetDeclareButton(" + yes(a0) + ")"); }
  void SetSwitchTableInteractable(bool a0) override { add("SetSwitchTableInteractable(" + yes(a0) + ")"); }
  void FTUEStart() override { add("FTUEStart()"); }

 private:
  // Words rather than std::to_string, which would write a bool as 1 or 0 and make it look like a
  // number argument.
  static std::string yes(bool b) { return b ? "true" : "false"; }
  // std::to_string writes six decimals, and the zeros at the end are cut, then a bare point. 0.7
  // goes from "0.700000" to "0.7", and 100 from "100.000000" through "100." to "100"; the point
  // stops the cut, so the zeros before it stay. Anything past the sixth decimal is lost.
  static std::string num(double v) { std::string s = std::to_string(v); s.erase(s.find_last_not_of('0') + 1); if (!s.empty() && s.back() == '.') s.pop_back(); return s; }
  static std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
  }
  // Each group adds at least one digit, so the text is empty only before the first one and the bar
  // lands only between groups. An empty group shows as 0, while no groups at all give an empty
  // text.
  static std::string groups(const std::vector<Card>& g) {
    std::string s;
    for (const auto& c : g) s += (s.empty() ? "" : "|") + std::to_string(c.group.size());
    return s;
  }
  // The line is stored before the hook runs, so a hook that looks at calls finds its own line
  // last. The hook receives a reference into the vector: one that clears calls or makes another
  // table call must copy the text first, because either can invalidate it.
  void add(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(calls.back());
  }
};

}  // namespace PoolRummy::testing
