/*
 * Runs the tutorial slide show over a demo table before the poker connection starts. onWake picks
 * the popup lists for the table's mode, and those lists fix the number of screens and the size of
 * the per-screen vectors. A press on next or previous moves count, clears the demo table and
 * starts ForwardBackWard, which swaps the screens and passes the new one to ScreenContent; that
 * sets the screen's marks and starts Chain, which grows the popups in turn. Play or skip empties
 * the lists, so a late ScreenContent call finds no screen.
 */
#include "poker_ftue_manager.h"

#include <algorithm>

#include "poker_game_manager.h"
#include "poker_host_config.h"
#include "poker_socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace core = tolvi::core;

// Full names are tested before fragments because the fragments are looser: "AIFPLO" also contains
// "AIF" and would come out as two-card Hold'em. "PLO5" gives five cards with the Omaha prefix; a
// name that matches nothing gives two cards with the Omaha prefix.
FTUEMode ftueModeOf(std::string_view name) {
  if (name == "NLH4") return {4, "Hold'em - ", false};
  if (name == "PLO") return {4, "Omaha - ", false};
  if (name == "NLH5") return {5, "Hold'em - ", false};
  if (name == "PLO5") return {5, "Omaha - ", false};
  if (name == "AIFPLO") return {4, "Omaha - ", true};
  if (name.find("AIF") != std::string_view::npos) return {2, "Hold'em - ", true};
  if (name.find("NLH") != std::string_view::npos) return {2, "Hold'em - ", false};
  return {2, "Omaha - ", false};
}

void FTUEManager::onWake() {
  registerOperation("FirstPhase", [this] { ScreenContent(0); });
  const auto& lobby = hostConfig().lobbyData;
  const FTUEMode mode = ftueModeOf(lobby.gameModeName.str());
  cardCount = mode.cardCount;
  aif = mode.aif;
  modeText = mode.prefix + core::formatGeneral(static_cast<double>(lobby.minEntryFee)) + "/" +
             core::formatGeneral(static_cast<double>(lobby.maxEntryFee));
  const std::vector<std::vector<std::string>> standard = {
      {"gameStartTextImage", "displayPopup1", "displayPopup2"},
      {"profilePopup", "dealerPopup", "SBPopup", "BBPopup"},
      {"communityCards", "holeCardPopup", "upperLine", "communityCardPopup", "lowerLine", "flopPopup"},
      {"communityCardsParent", "potPopup", "foldPopup", "callPopup", "raisePopup"},
      {"communityCards5thScreen", "lowerLine5thScreen", "turnPopup"},
      {"communityCards6thScreen", "lowerLine6thScreen", "riverPopup"},
      {"winnerImage", "communityCards7thScreen", "showDownPopup"}};
  // Built from the standard lists so that the shared screens stay the same: standard screens 5 and
  // 6 become screens 4 and 5 here. The order has to match kAllInOrFold in ScreenName.
  const std::vector<std::vector<std::string>> allInOrFold = {
      standard[0], standard[1], {"AIFFoldPopup", "AIFAllInPopup"},
      {"communityCardsParentAIF4th", "AIF4thPotPopup", "AIF4thFoldPopup", "AIF4thAllInPopup"}, standard[5], standard[6]};
  popups = aif ? allInOrFold : standard;
  aifLogoShown = aif;
  watched.assign(popups.size(), false);
  screenScale.assign(popups.size(), 0);
  screenScale[0] = 1;
}

void FTUEManager::ShowPanel() {
  const Poker_GameManager* gm = Poker_GameManager::instance();
  if (gm == nullptr || !gm->isFTUESeen) return;
  panelShown = true;
  ButtonShow(true, true, false);
  callLater("FirstPhase", kFirstContent);
}

void FTUEManager::ButtonShow(bool interactable, bool next, bool previous) {
  buttonsInteractable = interactable;
  nextShown = next;
  previousShown = previous;
}

bool FTUEManager::Grown(std::string_view popup) const {
  return std::find(grown.begin(), grown.end(), popup) != grown.end();
}

bool FTUEManager::Lifted(std::string_view element) const {
  return std::find(lifted.begin(), lifted.end(), element) != lifted.end();
}

void FTUEManager::Lift(const std::string& element) {
  if (!Lifted(element)) lifted.push_back(element);
}

void FTUEManager::Unlift(std::string_view element) {
  lifted.erase(std::remove(lifted.begin(), lifted.end(), element), lifted.end());
}

// The bounds come from aif and not from popups, so names still resolve for a running Chain after
// play has emptied the lists.
std::string FTUEManager::ScreenName(int screen) const {
  static const char* const kStandard[] = {"FirstPhase", "SecondPhase", "ThirdPhase", "FourthPhase",
                                          "FifthPhase", "SixthPhase", "SeventhPhase"};
  static const char* const kAllInOrFold[] = {"FirstPhase", "SecondPhase", "AIFThirdPhase", "AIFFourthPhase",
                                             "SixthPhase", "SeventhPhase"};
  if (screen < 0 || screen >= (aif ? 6 : 7)) return "";
  return aif ? kAllInOrFold[screen] : kStandard[screen];
}

// Every screen change: the demo seats bare, the lifts gone but the first screen's two.
void FTUEManager::ResetAll() {
  demoSeats.fill({});
  std::vector<std::string> kept;
  for (const std::string& l : lifted) {
    if (l == "modeTextCanvas" || l == "playerChipCanvas") kept.push_back(l);
  }
  // The footer flags, cardsTinted and grown are left alone, so they carry over to the next screen.
  lifted = std::move(kept);
  player1TimerShown = false;
}

void FTUEManager::PopupStarts(const std::string& popup) {
  // Builds the name a lift is stored under: "SBPopup" lifts "seat2.blind" and "seat2.bet".
  const auto seatMark = [this](int seat, const char* mark) { Lift("seat" + std::to_string(seat) + "." + mark); };
  if (popup == "displayPopup1") {
    Lift("modeTextCanvas");
  } else if (popup == "displayPopup2") {
    Lift("playerChipCanvas");
  } else if (popup == "dealerPopup") {
    demoSeats[1].dealer = true;
    seatMark(1, "dealer");
  } else if (popup == "SBPopup" || popup == "BBPopup") {
    const int seat = popup == "SBPopup" ? 2 : 3;
    FTUEDemoSeat& s = demoSeats[static_cast<std::size_t>(seat)];
    s.blind = s.bet = true;
    seatMark(seat, "blind");
    seatMark(seat, "bet");
  } else if (popup == "holeCardPopup") {
    demoSeats[0].cards = true;
    Lift("myPlayercardParent");
  } else if (popup == "lowerLine5thScreen") {
    footerBGShown = true;
  } else if (popup == "lowerLine6thScreen") {
    footerButtonsShown = !aif;
    aifButtonsShown = aif;
  } else if (popup == "communityCards7thScreen") {
    for (FTUEDemoSeat& s : demoSeats) s.cards = true;
    cardsTinted = cardCount > 3;
    Lift("myCardsHolder");
  }
}

void FTUEManager::OnClickBackAndNext(int number) {
  if (!panelShown || !buttonsInteractable) return;
  buttonsInteractable = false;
  // On the last of seven screens count is 6, so +1 gives 7 and the move is dropped. count changes
  // before the routine starts because ForwardBackWard works out the old screen from the new one.
  const int next = count + number;
  if (next < 0 || next >= screens()) return;  // the buttons stay locked as they were pressed
  count = next;
  ResetAll();
  stopRoutine(move_);
  move_ = startRoutine(ForwardBackWard(number));
}

core::Routine FTUEManager::ForwardBackWard(int number) {
  // count is already the new screen: a step forward to 3 leaves 2, and a step back to 1 leaves 2
  // as well. This holds for steps of one.
  const int left = number > 0 ? count - 1 : count + 1;
  if (number > 0) core::logInfo("Count => " + std::to_string(count) + "   || number " + std::to_string(number));
  co_await core::wait::seconds(kScreenOut);
  screenScale[static_cast<std::size_t>(left)] = 0;
  co_await core::wait::seconds(kScreenIn);
  screenScale[static_cast<std::size_t>(count)] = 1;
  const bool last = count == screens() - 1;
  if (last) {
    ButtonShow(true, false, false);
  } else {
    ButtonShow(true, true, count > 0);
  }
  // The second screen took these two lifts away and ScreenContent is not run for screen 0, so a
  // return to it has to lift them here.
  if (count == 0) {
    Lift("playerChipCanvas");
    Lift("modeTextCanvas");
  }
  if (count > 0) ScreenContent(count);
}

void FTUEManager::ScreenContent(int screen) {
  if (screen < 0 || screen >= screens()) return;
  if (screen == 0) core::logInfo(" FTUE || First Phase => ");
  const std::size_t s = static_cast<std::size_t>(screen);
  // Read before the flag is set on the next line; swapped, no visit would count as the first.
  isAnimationDisplay = !watched[s];
  watched[s] = true;
  if (screen == screens() - 1) skipShown = false;
  const std::string name = ScreenName(screen);
  // Names decide here because the numbers differ between the sequences: screen 4 is FifthPhase on
  // standard tables and SixthPhase on all-in-or-fold ones.
  if (name == "SecondPhase") {
    player1TimerShown = true;
    demoSeats[0].cards = true;
    Unlift("playerChipCanvas");
    Unlift("modeTextCanvas");
  } else if (name == "FourthPhase") {
    demoSeats[5].dealer = true;
    demoSeats[4].bet = true;
  } else if (name == "FifthPhase" || name == "SixthPhase") {
    demoSeats[0].cards = true;
  }
  startRoutine(Chain(screen));
}

// The handle is not kept, so stopping move_ leaves this routine running; the animation flag is
// copied because a later ScreenContent may change it meanwhile.
core::Routine FTUEManager::Chain(int screen) {
  // Each popup grows when the one before has grown; a later visit shows them at once.
  // Its own copy: the end empties the screens while a chain may still run.
  const bool animate = isAnimationDisplay;
  const std::vector<std::string> chain = popups[static_cast<std::size_t>(screen)];
  if (ScreenName(screen) == "AIFThirdPhase") co_await core::wait::seconds(0.2);
  for (const std::string& popup : chain) {
    PopupStarts(popup);
    // These two wait their 1.5 s on later visits too: a first visit to the last screen takes 1.5 +
    // 1.5 + 0.1 = 3.1 s in all, a later one 3.0 s.
    const bool long_ = popup == "winnerImage" || popup == "communityCards7thScreen";
    if (animate || long_) {
      if (animate) footerObjectShown = false;
      co_await core::wait::seconds(long_ ? kLongGrow : kPopupGrow);
    }
    if (!Grown(popup)) grown.push_back(popup);
  }
}

void FTUEManager::OnClickPlayOrSkip() {
  Poker_GameManager* gm = Poker_GameManager::instance();
  if (gm != nullptr) gm->isFTUESeen = false;
  core::logInfo("FTUEManager || OnClickPlayOrSkip");
  if (Poker_SocketConnection* connection = Poker_SocketConnection::instance()) {
    // A return from the background may have opened the connection meanwhile: keep that one.
    if (tolvi::gamenet::oneOf(connection->socketState,
                              {SocketState::Connect, SocketState::Connecting, SocketState::Open, SocketState::Running})) {
      core::logInfo("FTUEManager || the connection is open already: it is kept");
    } else {
      connection->SocketConnectionStart(connection->S3URL);
    }
  }
  core::logError("name of panel => FTUEPanel");
  // A move or a delayed first screen that is still pending would otherwise act on the panel after
  // it is hidden.
  stopRoutine(move_);
  cancel("FirstPhase");
  panelShown = false;
  popups.clear();
}

}  // namespace Merge_Poker
