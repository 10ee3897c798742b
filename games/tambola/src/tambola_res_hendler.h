#pragma once
// The play screen's controller: the table reset that comes before a new table, a rejoin snapshot
// and the winner screen; the pre-game countdown that turns the start message into play; and the
// hand-over of a new table and of the winners to the play screen (`GameManager::table()`).
//
// Rules:
// - The reset runs its thirteen steps in order: the ticket pager hidden, every popup hidden, the
//   claim panel closed and its arrow parked at y = -100, the win-or-loss panel hidden, the ball
//   strip's list emptied, `ticketNumber` = 1, every ball stopped and destroyed, every ticket
//   destroyed, the board frames hidden, every screen of `allPanelList` hidden, the claim buttons
//   emptied, the all-players panel reset, the first picture of the centre-ball animation.
// - Countdown (game time): a `time` below 1 only hides the countdown panel. Otherwise the
//   countdown clip plays and a value runs linearly from `time` to 0 over `time` seconds, shown
//   rounded half to even, while the label pulses to 1.1 (0.5 s, out-back, back and forth). At 0:
//   the effects stop, the countdown panel hides, the interim panel, the claim arrow and the
//   countdown animation holder show, and `delay` seconds later the interim panel hides, the music
//   starts (when its switches are on) and the centre-ball animation starts without its delay. A
//   new countdown stops the previous one first.
// - Tickets: made from the template in the server's order, "TICKET " + `ticketNo`, rows 0 to 2
//   (later rows ignored). The pager shows one ticket a page; its forward arrow ("LEFT") shows
//   while a later ticket exists, its back arrow ("RIGHT") while an earlier one does. The page on
//   screen is `ticketNumber`, whether the arrows or a swipe brought it there; every change of
//   page closes the claim panel.
// - Board: label i shows i + 1; the frame of n lights for ball n and pulses (0.8 over 0.5 s,
//   from full size each time) as often as asked, then stands at full size. The toggle slides the
//   board in from the right while the centre and players panels make room, in 1 s.
// - Claims: one slot per pattern in the server's order. The player's own accepted claim is the
//   one whose pressed button names the pattern the answer closes; only it celebrates (its sound,
//   a copy flying to the players panel, the ticket's banner). The pressed button is forgotten at
//   the first "PATTERN" or "ERROR_TICKET" after the press, so a refused claim never celebrates a
//   later claim of another player.
// - Server lists never index past the scene's: more patterns than slots, more users than slots,
//   a ticket position that does not exist, a board number outside the board are logged and
//   skipped; what was built stays.

#include <string>
#include <vector>

#include "tambola_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class TicketDetails;
class ClaimTicketDetails;
class SelfUserProfileDownload;

class TambolaResHendler
    : public tolvi::core::SingleComponent<TambolaResHendler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kBoardShownX = -18;
  static constexpr float kBoardHiddenX = 600;
  static constexpr float kAllPlayersHiddenX = -750;

  static constexpr float kLiveInterimDelay = 2;
  static constexpr float kPulseScale = 1.1f;
  static constexpr double kPulseSeconds = 0.5;

  static TambolaResHendler* instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> gamePlayPanel, countDownPanel, gameFakePanel, countDownimageAniParent;
  tolvi::core::Ref<tolvi::ui::Text> gameStartTimerText;

  void ResetAllData();
  void SelectTableReceived(const SelectTableResponseData& data);
  void GameStartReceived(const GameStartResponseData& data);
  void CountDownTimmerAnimation(float time, float delay);
  void WinningDataReceived(const WinningResponseDataData& data);

  bool countingDown() const { return count_.isActive(); }

  // ---- tickets, pager and board ----
  std::vector<tolvi::core::Ref<TicketDetails>> allGamePlayTicket;
  tolvi::core::Template ticketPrefeb;
  tolvi::core::Ref<tolvi::core::Object> ticketGenParent, ticketLeftArrow, ticketRightArrow, allDigitArrow;
  tolvi::core::Ref<tolvi::ui::PagedScrollView> ticketScrollSnap;
  float ticketPageWidth = 1000;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> allDigitText;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allSelectedFrame;
  tolvi::core::Ref<tolvi::ui::RectTransform> allDigitPanel, gamePlayCanvas, gamePlayCenterPanel, userProfilePanel;
  bool isAllDigitPanelMove = false;
  tolvi::core::Ref<tolvi::ui::Text> headerAllClaimText, headerAllTicketText;

  // The table of "SELECT_TABLE" after the reset: id, header, board, tickets, claim buttons.
  void SetNewTable(const SelectTableResponseData& data);
  void SetHeader(int claims, int totalTickets);
  void SetGamePlayTickets(const std::vector<Ticket>& tickets);
  void SelectedTicketsNumber(const std::vector<Ticket>& tickets);
  void SetAllDigits();
  void SetDigitsOnBoard(int number);
  void SetDigitHighLight(int number, int times);
  void ResetAllDigitSelectedFrame();
  void SetAllRejoinDigits(const std::vector<int>& numbers);
  void TicketLeftRightArrow(const std::string& name);
  void OnPageChanged(int page);
  void OnClickDigitArrow();
  int selectedPage() const;
  void HideTicketPager();
  void DestroyAllTickets();

  // ---- claims ----
  std::vector<tolvi::core::Ref<ClaimTicketDetails>> allClaimButtons;
  tolvi::core::Template claimPatternPrefeb;
  tolvi::core::Ref<tolvi::core::Object> userProfileParent;
  void OnClickClaimTicket(ClaimTicketDetails& button);
  void PatternResponseReceived(const std::vector<Pattern>& patterns);
  void ClaimCountResponseReceived(const ClaimCountResponseData& data);
  void ErrorPopUpReceived(const ErrorTicketResponseData& data);
  void ResetPatternClaimedImg();
  void ResetClaimButtons();

  // ---- players ----
  std::vector<tolvi::core::Ref<SelfUserProfileDownload>> userList;
  tolvi::core::Template allPlayerClone;
  tolvi::core::Ref<tolvi::core::Object> allPlayerParent, allPlayerFullScreen;
  tolvi::core::Ref<tolvi::ui::RectTransform> allPlayerProfilePanel;
  void SetGamePlayUserProfile(const UserListResponseData& data);
  void OnClickShowAll();
  void AllPlayerProfileAndDataSet(const std::vector<AllPlayerList>& list);
  void OnClickCloseAllUserProfilePanel();
  void ResetTopPlayerProfile();
  void ResetAllUserPanelChild();
  void ResetAllPlayersPanel();

 private:
  void celebrate(ClaimTicketDetails& pressed);
  void showArrows(int page, int count);
  void slideBoard(bool show);
  tolvi::core::Routine shrinkShownSlots();
  tolvi::core::Routine growShownSlots();
  tolvi::tween::Tween allPlayersSlide_;
  std::vector<tolvi::tween::Tween> boardMoves_;

  void stopCountDown();
  void countDownEnded(float delay);

  tolvi::tween::Tween count_, pulse_;
  tolvi::core::RoutineHandle interim_;
};

}  // namespace Tambola
