/*
 * Stands in for the table in tests by writing down what it is asked to do and doing nothing else.
 * Each override turns its name, and in some cases its arguments, into one text and hands it to the
 * private note, which appends to two parallel vectors. A test drives the network side, then reads
 * the vectors directly or asks has and count, which compare whole texts. Entries keep the order of
 * arrival and pile up until clear empties both vectors.
 */
#pragma once
// A table that records what the network side asks of it, one text per call ("SelectChipsSlider",
// "ShowActionButtonMSG(PACK)", "SetJoinTableDataForPlayer(p-user-asha,false)").

#include <algorithm>
#include <string>
#include <vector>

#include "tcp_table.h"

namespace TeenPatti::testing {

class RecordingTable : public TCP_Table {
 public:
  // Arguments that matter to a test are part of the text itself, so a lookup has to spell them
  // exactly as the override formats them.
  std::vector<std::string> calls;
  // Entry i belongs to calls[i]; a call without a text still adds an empty one so that the indexes
  // stay paired.
  std::vector<std::string> texts;  // the message text of each call that has one ("" otherwise)

  // Matches the whole text and no prefix: "ShowActionButtonMSG" does not find
  // "ShowActionButtonMSG(PACK)".
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // std::count returns a signed number; the cast lets callers compare it with unsigned values.
  std::size_t count(const std::string& call) const { return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call)); }
  // Both vectors are emptied together, otherwise texts[i] would no longer belong to calls[i].
  void clear() {
    calls.clear();
    texts.clear();
  }

  void SelectChipsSlider(std::string_view t) override { note("SelectChipsSlider", t); }
  void GetInActiveOrNotData(std::string_view t) override { note("GetInActiveOrNotData", t); }
  void OnRestartRounEvent(std::string_view t) override { note("OnRestartRounEvent", t); }
  void SetPlayerBootAmount(std::string_view t) override { note("SetPlayerBootAmount", t); }
  void GetOneCardEventResponse(std::string_view t) override { note("GetOneCardEventResponse", t); }
  void SetCommunityCard(std::string_view t) override { note("SetCommunityCard", t); }
  void highlightCommunityAndPlayerBestHandCards(std::string_view t) override { note("highlightCommunityAndPlayerBestHandCards", t); }
  void SetDealerFromServer(std::string_view t) override { note("SetDealerFromServer", t); }
  // Of the player only entityId is recorded, followed by the flag; the empty braces become an
  // empty text.
  void SetJoinTableDataForPlayer(const PlayerList& p, bool boot) override {
    note("SetJoinTableDataForPlayer(" + p.entityId + "," + (boot ? "true" : "false") + ")", {});
  }
  void ResetDataAfterWinner() override { note("ResetDataAfterWinner", {}); }
  void OnPlayerLeft(std::string_view t) override { note("OnPlayerLeft", t); }
  void StopFreeSlotLoaders() override { note("StopFreeSlotLoaders", {}); }
  void UserTurnChanged(std::string_view t) override { note("UserTurnChanged", t); }
  void ClearMineTurn() override { note("ClearMineTurn", {}); }
  void SeeCardResponse(std::string_view t) override { note("SeeCardResponse", t); }
  void UpdateCurrentActionButton(std::string_view t) override { note("UpdateCurrentActionButton", t); }
  // The action goes into the call's name and the message into texts, so a test can look for the
  // action without knowing the wording.
  void ShowActionButtonMSG(std::string_view t, std::string_view a) override { note("ShowActionButtonMSG(" + std::string(a) + ")", t); }
  void SitIn(std::string_view t) override { note("SitIn", t); }
  void SitOut(std::string_view t) override { note("SitOut", t); }
  // The std::string is needed because two character pointers cannot be added with +.
  void WinnerInfo(std::string_view t, bool anim) override { note(std::string("WinnerInfo(") + (anim ? "true" : "false") + ")", t); }
  void OnWinnerHideButton() override { note("OnWinnerHideButton", {}); }
  void CheckCanWeOpenSitoutOrLeaveBTN() override { note("CheckCanWeOpenSitoutOrLeaveBTN", {}); }
  void ResetAfterWinner() override { note("ResetAfterWinner", {}); }
  void Sidepot(std::string_view t) override { note("Sidepot", t); }
  void SideShow(std::string_view t) override { note("SideShow", t); }
  void SideShow_Timer(std::string_view t) override { note("SideShow_Timer", t); }
  void SideShow_Confirmation(std::string_view t) override { note("SideShow_Confirmation", t); }
  void SideShowRejected(std::string_view t) override { note("SideShowRejected", t); }
  void SideShowAnimOver(std::string_view t) override { note("SideShowAnimOver", t); }
  void SetPlayerAmountAfterSmallBuyChips(std::string_view t) override { note("SetPlayerAmountAfterSmallBuyChips", t); }
  void SetReBuyUiButtonFromServer(std::string_view t) override { note("SetReBuyUiButtonFromServer", t); }
  void ShowSmallBuyInPanel() override { note("ShowSmallBuyInPanel", {}); }
  // Records how many buy-in entries came, not what they hold: three entries with rebuy set give
  // "SetBuyInPanelData(3,true)".
  void SetBuyInPanelData(const SignupData& d, bool rebuy) override {
    note("SetBuyInPanelData(" + std::to_string(d.buyInInfo.size()) + "," + (rebuy ? "true" : "false") + ")", {});
  }
  void ShowBuyInPanel() override { note("ShowBuyInPanel", {}); }
  void HideBuyPanels() override { note("HideBuyPanels", {}); }
  void SetBuyInInteractable(bool on) override { note(std::string("SetBuyInInteractable(") + (on ? "true" : "false") + ")", {}); }
  void FadeOutBuyInPanel() override { note("FadeOutBuyInPanel", {}); }
  void LastHandDataFromServer(std::string_view t) override { note("LastHandDataFromServer", t); }
  void ResultScreen(std::string_view t) override { note("ResultScreen", t); }
  void RematchAccepted(std::string_view t) override { note("RematchAccepted", t); }
  void Ack_RestartGame(std::string_view t) override { note("Ack_RestartGame", t); }
  void SetResultScreen(bool on) override { note(std::string("SetResultScreen(") + (on ? "true" : "false") + ")", {}); }
  void StartFTUE(std::string_view t) override { note("StartFTUE", t); }
  void HideAllCanvasOrderComponent() override { note("HideAllCanvasOrderComponent", {}); }

 private:
  // The view is copied into an owned string, so the entry outlives the caller's buffer. It is
  // emplaced because a string_view does not convert to std::string implicitly, which push_back
  // would need.
  void note(std::string call, std::string_view text) {
    calls.push_back(std::move(call));
    texts.emplace_back(text);
  }
};

}  // namespace TeenPatti::testing
