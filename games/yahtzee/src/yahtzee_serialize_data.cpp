/*
 * Takes the server's messages as text, reads each into a record and drives the screens, the player
 * profiles and the play table from it. The kept records are shared state: the score sheet reads
 * the roll's remainingTurn and the sheet's currentRound to decide what may open. Set-up goes from
 * sign-up and the join list through the picture downloads to `gamestart`, which the start
 * countdown waits for before the frame step counts down and begins the match. During a match the
 * Rejoined flag, held by the socket event manager, sends the same message down either the normal
 * or the restoring path. The winner message fills the result screen one player at a time.
 */
#include "yahtzee_serialize_data.h"

#include <cmath>

#include "yahtzee_audio_manager.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_game_manager.h"
#include "yahtzee_loading.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_handler.h"
#include "yahtzee_ui_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/format.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/text_format.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/http/client.h"
#include "tolvi/ui/texture.h"
#include "tolvi/tween/value_tweens.h"

namespace Yahtzee {

namespace core = tolvi::core;
using namespace view;

namespace {

// The message's record; false (logged) when the text does not read at all.
template <class R>
bool parse(std::string_view name, std::string_view text, R& out) {
  // A record type that declares its own jsonOptions is read with those, the others with the common
  // message options. The choice is made at compile time, so a type without the member still
  // compiles.
  constexpr tolvi::json::RecordOptions options = [] {
    if constexpr (tolvi::json::HasRecordOptions<R>) {
      return R::jsonOptions;
    } else {
      return kMessageReadOptions;
    }
  }();
  auto read = tolvi::json::read<R>(text, options);
  for (const std::string& warning : read.warnings()) {
    core::logWarning("Yahtzee_Serialize_Data || " + std::string(name) + " || kept its default: " + warning);
  }
  if (!read) {
    core::logError("Yahtzee_Serialize_Data || " + std::string(name) + " || the record does not read: " + read.error());
    return false;
  }
  // `out` is written only after a successful read, so a message that does not read leaves the last
  // good record in place.
  out = std::move(*read);
  return true;
}

// The currency sign is written as its UTF-8 bytes, so the text does not depend on the encoding of
// the source file.
std::string money(double amount) { return "\xE2\x82\xB9 " + core::formatGeneral(amount); }

Yahtzee_Socket_EventManager* builder() { return Yahtzee_Socket_EventManager::instance(); }
Yahtzee_AudioManager* audio() { return Yahtzee_AudioManager::instance(); }

void playClip(const std::string& clip) {
  if (auto* a = audio()) a->Audio_Play(clip);
}
void music(bool on) {
  if (auto* a = audio()) a->PlayMusic(on);
}

// The text pulses to 1.7 over 0.1 s, then shows `after` and returns to 1 over `back` seconds.
void pulseTo(tolvi::ui::Text* text, std::string after, double back = 0.2) {
  if (text == nullptr) return;
  core::Ref<tolvi::ui::Text> held(text);
  // The old text stays visible while it grows and is swapped at the peak. The text object may be
  // destroyed within that 0.1 s, hence the held reference.
  scaleOver(&text->object(), 1.7f, 0.1, [held, after = std::move(after), back] {
    if (!held) return;
    held->setText(after, true);
    scaleOver(&held->object(), 1, back);
  });
}

}  // namespace

void Yahtzee_Serialize_Data::onWake() {}

void Yahtzee_Serialize_Data::onStart() {
  // Links that were set beforehand are kept; only empty ones are filled from the current
  // instances.
  if (uiManager == nullptr) uiManager = Yahtzee_UIManager::instance();
  if (gameManager == nullptr) gameManager = Yahtzee_GameManager::instance();
  if (uiManager != nullptr) uiManager->Opponent_Profile_Animation();
}

// Without a socket event manager this is false, so messages take the normal path.
bool Yahtzee_Serialize_Data::rejoined() const {
  auto* b = builder();
  return b != nullptr && b->Rejoined;
}

std::string Yahtzee_Serialize_Data::DisplayTime(double timeToDisplay) {
  // Written as a negated test so that NaN gives "0" as well as zero and negative times. Whole
  // seconds are cut, not rounded: 9.7 shows "9" and 0.4 shows "0".
  if (!(timeToDisplay > 0)) return "0";
  return std::to_string(static_cast<long long>(std::floor(timeToDisplay)));
}

std::string Yahtzee_Serialize_Data::ShortName(const std::string& name) {
  // Counted in characters, not bytes, so a name is never cut inside a letter.
  if (core::utf16Length(name) < 6) return name;
  return std::string(core::utf16Prefix(name, 5)) + "...";
}

// ---- pictures ----

void Yahtzee_Serialize_Data::DownloadImage(const std::string& url, const std::string& userId, std::shared_ptr<bool> done) {
  // `done` is set on each way out: no client, no link, a failed request or a shown picture.
  // SetPlayersDetails and GameResult_Data wait on it, so a new early return that left it unset
  // would halt them for good.
  auto* client = tolvi::http::Client::current();
  if (client == nullptr || url.empty()) {
    if (url.empty()) core::logWarning("Yahtzee_Serialize_Data || DownloadImage || no picture link for a player");
    if (done) *done = true;
    return;
  }
  auto request = client->picture(url, {.timeout = kPictureTimeout});
  ++inFlight_;
  // The request, the user id and `done` are passed as parameters, so the routine's frame owns them
  // across the wait, after this method has returned.
  startRoutine([](Yahtzee_Serialize_Data* self, std::shared_ptr<tolvi::http::Request> request, std::string userId,
                  std::shared_ptr<bool> done) -> core::Routine {
    co_await core::wait::op(request);
    --self->inFlight_;
    if (!request->succeeded() || !request->picture()) {
      core::logError("Yahtzee_Serialize_Data || DownloadImage || " + request->error() + " || " + request->url());
    } else {
      auto texture = tolvi::ui::Texture::fromImage(*request->picture());
      texture->setName(request->url());
      self->showPicture(tolvi::ui::Sprite::create(std::move(texture), request->url()), userId);
      self->imageDownload = true;
    }
    if (done) *done = true;
  }(this, std::move(request), userId, std::move(done)));
}

// Sorts a picture by owner. Winner_Avatar is the own player's side of the result screen and
// Looser_Avatar the other side, whoever won; GameResult_Data and Serialize_LeaveTable use the same
// sides. The result avatars are set only once a winner list has arrived. An id that is not
// playerId counts as the opponent's.
void Yahtzee_Serialize_Data::showPicture(const std::shared_ptr<tolvi::ui::Sprite>& sprite, const std::string& userId) {
  auto* ui = uiManager;
  if (ui == nullptr) return;
  const bool own = userId == playerId;
  const bool listed = winnerData.playerDetails && !winnerData.playerDetails->empty();
  auto set = [&](tolvi::ui::Image* image) {
    if (image != nullptr) image->setSprite(sprite);
  };
  if (own) {
    set(ui->My_Pic);
    set(ui->Profile_Pic);
    if (listed) set(ui->Winner_Avatar);
    return;
  }
  set(ui->Opponent_Pic);
  if (listed) set(ui->Looser_Avatar);
  const int before = setprofile++;
  // Only the first opponent picture of a match makes the copy: setprofile is still 0, no winner
  // list is kept and IsOppProfileSet is false. Player_Matchmaking sets setprofile back to 0, but
  // IsOppProfileSet still prevents a second copy until ResetMatchState clears it.
  if (before == 0 && !winnerData.playerDetails && !IsOppProfileSet && ui->Opp_Pic != nullptr) {
    core::Object* original = &ui->Opp_Pic->object();
    // The copy gets the same parent, local position and size as Opp_Pic, so it covers that picture
    // exactly. It is removed when the countdown starts, on a play press or at the match reset, and
    // the reference is emptied each time.
    core::Object* copy = core::Object::create("Opp_Clone_Avatar", original->parent());
    copy->transform().setLocalPosition(original->transform().localPosition());
    auto* image = copy->addComponent<tolvi::ui::Image>();
    if (auto* rect = tolvi::ui::rectOf(copy); rect != nullptr) {
      if (auto* from = tolvi::ui::rectOf(original)) rect->setSizeDelta(from->sizeDelta());
    }
    image->setSprite(sprite);
    Opp_Clone_Avatar = copy;
    IsOppProfileSet = true;
  }
}

// ---- set-up ----

void Yahtzee_Serialize_Data::SerializeSign_Up(std::string_view text) {
  if (!parse("SIGNUP", text, signUpSerialize)) return;
  // The id has to be known before the download below, because showPicture compares against it to
  // tell the own picture from the opponent's.
  playerId = signUpSerialize.id.str();
  if (auto* b = builder()) b->Rejoined = signUpSerialize.rejoin;
  DownloadImage(signUpSerialize.profilePic.str(), playerId);
  auto* ui = uiManager;
  if (ui != nullptr) setText(ui->PlayerName, signUpSerialize.username.str());
  auto* loading = Yahtzee_Loading::instance();
  if (signUpSerialize.rejoin) {
    if (ui == nullptr) return;
    ui->Waiting_Loader();
    // With no start countdown left the board is shown at once. Otherwise the timer panel stays and
    // the frame step counts on.
    if (ui->GamestartTimer <= 0.1) {
      setActive(ui->Game_Start_Timer_Panel, false);
      scaleNow(ui->panel(Yahtzee_UIManager::kMatchMakingPanel), 0);
      scaleNow(ui->panel(Yahtzee_UIManager::kBoardPanel), 1);
      if (loading != nullptr) loading->SetShown(false);
    }
    return;
  }
  if (loading != nullptr) loading->LoadMatchMakingPanel(0.7);
  // Only a fresh sign-up clears the saved held dice and the previous match's data; a rejoin has
  // already returned above and keeps both.
  play().RemoveSavedHeldDice();
  if (gameManager != nullptr) gameManager->Reset_PreviousGamePlay_Data();
  if (ui != nullptr) {
    scaleNow(ui->panel(Yahtzee_UIManager::kResultPanel), 0);
    scaleNow(ui->panel(Yahtzee_UIManager::kMatchMakingPanel), 1);
    ui->MatchNotFoundData_Reset();
    scaleNow(ui->panel(Yahtzee_UIManager::kBoardPanel), 0);
  }
  if (loading != nullptr) loading->SetShown(false);
}

void Yahtzee_Serialize_Data::Serialize_JoinTable(std::string_view text) {
  auto* ui = uiManager;
  if (ui != nullptr) {
    core::Object* matchMaking = ui->panel(Yahtzee_UIManager::kMatchMakingPanel);
    scaleOver(ui->panel(Yahtzee_UIManager::kResultPanel), 0, 1, [matchMaking = core::Ref<core::Object>(matchMaking)] {
      if (matchMaking) scaleNow(matchMaking.get(), 1);
    });
  }
  if (!parse("JOIN_TABLE", text, joinTable)) return;
  tableId = joinTable.tableId.str();
  if (ui != nullptr) setText(ui->tableidtext, "Table_id :- " + tableId + " Build-ver = 1.26");
  // Two entries mean the table is full: the waiting count stops and the player can no longer
  // cancel.
  if (joinTable.userJoinData.size() == 2) {
    is_Waiting_for_Player = false;
    if (ui != nullptr) setInteractable(ui->Cancel_Btn, false);
  }
  SetPlayersDetails(joinTable.userJoinData);
}

void Yahtzee_Serialize_Data::SetPlayersDetails(std::vector<UserJoinDatum> players) {
  // A newer list sets the players up again from its start.
  stopRoutine(setup_);
  // Players are set up one after the other: each one's name and score appear only when that
  // player's picture has arrived or failed. The list is moved into the routine, which outlives
  // this call.
  setup_ = startRoutine([](Yahtzee_Serialize_Data* self, std::vector<UserJoinDatum> players) -> core::Routine {
    for (const UserJoinDatum& player : players) {
      auto done = std::make_shared<bool>(false);
      self->DownloadImage(player.profilePic.str(), player.userId.str(), done);
      // The plain pointer stays valid through the wait because `done` lives in this routine's
      // frame.
      const bool* finished = done.get();
      co_await core::wait::until([finished] { return *finished; });
      auto* ui = self->uiManager;
      auto* manager = self->gameManager;
      const std::string name = player.username.str();
      if (player.userId.str() == self->playerId) {
        if (manager != nullptr) {
          manager->My_Profile.SetPlayerData(player.userId, name, player.seatIndex, player.score, player.profilePic);
        }
        if (ui != nullptr) {
          setText(ui->PlayerName, name);
          setText(ui->Profile_PlayerName, ShortName(name));
          setText(ui->MyPlayer_Score, std::to_string(player.score));
        }
      } else {
        if (manager != nullptr) {
          manager->Opp_Profile.SetPlayerData(player.userId, name, player.seatIndex, player.score, player.profilePic);
        }
        if (ui != nullptr) {
          setInteractable(ui->Cancel_Btn, false);
          setActive(ui->Loading_NameBar, false);
          setText(ui->OpponentName, name);
          setText(ui->Profile_OpponentName, ShortName(name));
          setText(ui->Opponent_Score, std::to_string(player.score));
        }
        playClip("Playerjoined_Sound");
      }
      self->imageDownload = false;
    }
    // Releases Player_Matchmaking, which waits for this flag. A list with one player leaves it
    // unset, so the board does not open for a player who is still alone.
    if (players.size() == 2) self->gamestart = true;
  }(this, std::move(players)));
}

void Yahtzee_Serialize_Data::Serialize_BootValue(std::string_view text) {
  if (!parse("COLLECT_BOOT_VALUE", text, bootValue)) return;
  if (uiManager != nullptr) setText(uiManager->Entry_fee_txt, money(bootValue.bv));
}

void Yahtzee_Serialize_Data::Serialize_Waiting_Player(std::string_view text) {
  if (!parse("WAITING_PLAYER_TIMER", text, waiting_playerTimer)) return;
  // onUpdate counts this value down for as long as is_Waiting_for_Player is true.
  if (uiManager != nullptr) uiManager->WaitingTimer = waiting_playerTimer.timer;
  is_Waiting_for_Player = true;
}

void Yahtzee_Serialize_Data::Serialize_GameTimer(std::string_view text) {
  // Only kept here. beginMatch takes the match length from this record, so the message has to
  // arrive before the start countdown ends.
  parse("GAME_TIME", text, gameTimerSerialize);
}

void Yahtzee_Serialize_Data::Serialize_Game_Start(std::string_view text) {
  if (!parse("GAME_START_COUNT_DOWN", text, gameStart)) return;
  Player_Matchmaking();
}

void Yahtzee_Serialize_Data::Player_Matchmaking() {
  // The countdown message may come while pictures are still loading. The waiting count stops at
  // once, but the panels change only after SetPlayersDetails has finished both players.
  startRoutine([](Yahtzee_Serialize_Data* self) -> core::Routine {
    self->is_Waiting_for_Player = false;
    core::logInfo("Player Matchmaking Done... ");
    co_await core::wait::until([self] { return self->gamestart; });
    auto* ui = self->uiManager;
    if (ui != nullptr) {
      scaleNow(ui->panel(Yahtzee_UIManager::kResultPanel), 0);
      scaleOver(ui->panel(Yahtzee_UIManager::kMatchMakingPanel), 0, 0.1);
      scaleOver(ui->panel(Yahtzee_UIManager::kBoardPanel), 1, 0.1);
      // Set only after the wait, so the frame step does not use up the countdown while the
      // pictures load.
      ui->GamestartTimer = self->gameStart.time;
    }
    self->Is_GameCountDown_Start = true;
    if (ui != nullptr) ui->Game_Start_CountDown();
    if (self->Opp_Clone_Avatar) {
      core::destroy(self->Opp_Clone_Avatar.get());
      self->Opp_Clone_Avatar = {};
    }
    self->setprofile = 0;
    // A countdown set at 0.1 s or less never passes the frame step's count: it begins now.
    if (ui != nullptr && ui->GamestartTimer <= 0.1 && self->joinTable.userJoinData.size() == 2) self->beginMatch();
  }(this));
}

// Runs one of two countdowns, chosen by is_Waiting_for_Player: the wait for an opponent or the
// start of the match. Both use game time, so they follow the engine's game clock and not real
// seconds.
void Yahtzee_Serialize_Data::onUpdate(const core::FrameTime& time) {
  auto* ui = uiManager;
  if (ui == nullptr) return;
  if (is_Waiting_for_Player && ui->WaitingTimer >= 0.1) {
    ui->WaitingTimer -= time.deltaGame;
    setText(ui->Waiting_Player_Time, DisplayTime(ui->WaitingTimer));
  }
  if (is_Waiting_for_Player && ui->WaitingTimer <= 0.1) scaleNow(ui->Timer, 0);
  if (!is_Waiting_for_Player && ui->GamestartTimer >= 0.1) {
    ui->GamestartTimer -= time.deltaGame;
    setText(ui->Game_Start_Time, DisplayTime(ui->GamestartTimer));
    // The match begins in the frame that brings the timer down to the limit. Example: 0.110 less a
    // frame of 0.016 leaves 0.094, so beginMatch runs, and later frames fail the outer test and
    // skip the block.
    if (joinTable.userJoinData.size() == 2 && ui->GamestartTimer <= 0.1) beginMatch();
  }
}

void Yahtzee_Serialize_Data::beginMatch() {
  core::logInfo("<color=green> <b> ===== Game Started ======= </b></color>");
  playClip("Panel_On");
  if (uiManager != nullptr) setActive(uiManager->Game_Start_Timer_Panel, false);
  music(true);
  if (gameManager != nullptr) gameManager->playerTimeSeconds = gameTimerSerialize.game_play_time;
  Is_GameCountDown_Start = false;
}

void Yahtzee_Serialize_Data::Serialize_MatchNotFound(std::string_view text) {
  if (!parse("MATCH_NOT_FOUND", text, matchnotfound)) return;
  if (uiManager != nullptr) uiManager->Matchnotfound(matchnotfound.alert.str());
}

void Yahtzee_Serialize_Data::Serialize_Rejoined(std::string_view text) {
  if (!parse("USER_GAME_REJOINED", text, rejoinedData)) return;
  const RejoinData& r = rejoinedData.rejoinData;
  // A returning player gets the time that is left, where beginMatch gives the full play time.
  if (gameManager != nullptr) gameManager->playerTimeSeconds = r.remainingTimer;
  tableId = r.tableId.str();
  if (uiManager != nullptr) setText(uiManager->tableidtext, "Table_id :- " + tableId + " Build-ver = 1.26 ");
  SetRejoinedPlayersDetails(r.playersDetail);
}

void Yahtzee_Serialize_Data::SetRejoinedPlayersDetails(const std::vector<PlayersDetail>& players) {
  core::logInfo("Rejoined Player Values Initializing started ==> ");
  auto* ui = uiManager;
  for (const PlayersDetail& player : players) {
    const Profile& p = player.profile;
    // No `done` is passed, so the downloads run side by side and the names appear without waiting
    // for them. The scores go only into the profiles here; the score texts are set when the score
    // messages arrive.
    DownloadImage(p.profilePic.str(), p.userId.str());
    const std::string name = p.username.str();
    const bool own = p.userId.str() == playerId;
    if (gameManager != nullptr) {
      (own ? gameManager->My_Profile : gameManager->Opp_Profile)
          .SetPlayerData(p.userId, name, player.seatIndex, player.score, p.profilePic);
    }
    if (ui == nullptr) continue;
    setText(own ? ui->PlayerName : ui->OpponentName, name);
    setText(own ? ui->Profile_PlayerName : ui->Profile_OpponentName, ShortName(name));
  }
}

// ---- in the match ----

void Yahtzee_Serialize_Data::SerializeDeafult_Dice(std::string_view text) {
  parse("DEFAULT_DICE", text, defaultDiceSerialize);
}

void Yahtzee_Serialize_Data::Serialize_Roll_Die(std::string_view text) {
  // Read into a local first: a roll that fails the checks below must not replace the last accepted
  // one, whose remainingTurn other code goes on reading.
  RollDie_Serialize::Data roll;
  if (!parse("ROLL_DIE", text, roll)) return;
  // Outside values would index the faces and the counter dots: the record is skipped whole.
  if (roll.remainingTurn < 0 || roll.remainingTurn > 3) {
    core::logError("Yahtzee_Serialize_Data || ROLL_DIE || remainingTurn " + std::to_string(roll.remainingTurn) +
                   " is not 0 to 3: skipped");
    return;
  }
  for (const auto* list : {&roll.DICES, &roll.user_selected}) {
    for (int v : *list) {
      if (v < 1 || v > 6) {
        core::logError("Yahtzee_Serialize_Data || ROLL_DIE || die value " + std::to_string(v) + " is not 1 to 6: skipped");
        return;
      }
    }
  }
  rollDieSerialize = std::move(roll);
  // The board keeps its own copy of the count, so it is set together with the record, before the
  // dice are shown.
  if (auto* board = Yahtzee_Dice_Board::instance()) board->rollCount = rollDieSerialize.remainingTurn;
  if (rejoined()) {
    play().Assign_DiceValue_Rejoin(rollDieSerialize);
  } else {
    play().Dice_Value_Initialize(rollDieSerialize);
  }
}

void Yahtzee_Serialize_Data::Serialize_Score_Posibilities(std::string_view text) {
  Posibilities_Serialize::Data list;
  // A record without a ScoreBoard is dropped as well, so the previous list stays, and the code
  // below can read the list without testing it again.
  if (!parse("POSSIBILITIES_EVENT", text, list) || !list.ScoreBoard) return;
  scorePosibilities = std::move(list);
  if (!rejoined()) {
    play().PossibilitiesReceived();
    return;
  }
  // In a rejoin the list is handed over directly and the restoring ends with it. If remainingTurn
  // is 3, Serialize_Opponent_Score ends it instead.
  play().Score_Posibilities(*scorePosibilities.ScoreBoard);
  EndRejoin();
}

// Turns the music on, takes away the blocker and clears the Rejoined flag, after which messages
// follow the normal path again. The no-internet popup closes only if the connection reports that
// it is back. Serialize_Opponent_Score also comes here outside a rejoin whenever remainingTurn is
// 3.
void Yahtzee_Serialize_Data::EndRejoin() {
  music(true);
  auto* connection = Yahtzee_Socket_Handler::instance();
  if (uiManager != nullptr) {
    if (connection != nullptr && connection->isInternetConnected) uiManager->Show_Nointernet_Popup(false);
    uiManager->SetBlocker(false);
  }
  if (auto* b = builder()) b->Rejoined = false;
}

void Yahtzee_Serialize_Data::Serialize_Check_Score(std::string_view text) {
  Score_Serialize::Data sheet;
  if (!parse("CHECK_SCORE", text, sheet) || !sheet.score) return;
  scoreSerialize = std::move(sheet);
  const Score& score = *scoreSerialize.score;
  // A rejoin only restores the sheet and returns with the flag still set, so the messages that
  // follow are treated as part of the rejoin too.
  if (rejoined()) {
    play().Assign_Score_Rejoin(score);
    return;
  }
  play().Self_Score_Initialize(score);
  if (uiManager != nullptr) pulseTo(uiManager->MyPlayer_Score, score.total.str());
  // In Yahtzee_Score_Sheet this starts a turn parked for the reply and, half a second later, locks
  // the chosen row. The official texts written above are in place by then.
  play().Reset_Posibilities();
  const bool over = score.currentRound == "13";
  if (over) core::logInfo("<b>*** 13 Round has been Completed ***</b>");
  // remainingTurn still belongs to the last accepted roll, while the round comes from the new
  // sheet. After round 13 the roll button is not brought back.
  if (rollDieSerialize.remainingTurn != 3 && !over) {
    core::logInfo("Reset Roll Btn Life..... " + std::string(core::boolText(rejoined())));
    play().ScaleUp_Roll_Btn();
    play().ScaleDown_Play_Btn();
    play().Roll_Btn_On();
  }
  play().ClearYatzhy();
}

void Yahtzee_Serialize_Data::Serialize_Opponent_Score(std::string_view text) {
  core::logInfo("Opponent Score Initilizing Started...");
  Opponent_Score_Serialize::Data sheet;
  if (!parse("OPPONENT_SCORE", text, sheet) || !sheet.opponent_Score) return;
  opponentScoreSerialize = std::move(sheet);
  const OpponentScore& score = *opponentScoreSerialize.opponent_Score;
  if (uiManager != nullptr) pulseTo(uiManager->Opponent_Score, score.total.str(), 0.1);
  play().Opponent_Score_Initialize(score);
  // Yahtzee_Score_Sheet::Reset_Dice starts no turn when remainingTurn is 3, so it is started from
  // here. RollTurn checks for round 13 itself.
  if (rollDieSerialize.remainingTurn == 3) {
    play().RollTurn(0);
    EndRejoin();
  }
}

void Yahtzee_Serialize_Data::Serialize_NoTurn(std::string_view text) {
  if (!parse("NO_TURN", text, noTurnAvailable)) return;
  play().Roll_btn_Off();
}

void Yahtzee_Serialize_Data::Warning_Time_Serialize(std::string_view text) {
  if (!parse("ONE_MINUTE_ALERT", text, warning_timer)) return;
  startRoutine([](Yahtzee_Serialize_Data* self) -> core::Routine {
    core::logInfo("<b> Hurry up! 1 Minute Left..</b>");
    auto* ui = self->uiManager;
    if (ui == nullptr) co_return;
    setText(ui->Popup_txt, "Hurry up ! Only 1 Minute Left..");
    // Fades banner and words together from their present alpha. Each tween holds its target by
    // reference, because the screen may be gone before the fade ends.
    auto fade = [](tolvi::ui::Image* banner, tolvi::ui::Text* words, float alpha, double seconds) {
      if (banner != nullptr) {
        core::Ref<tolvi::ui::Image> held(banner);
        tolvi::tween::value<float>(banner->alpha(), alpha, seconds, [held](float a) {
          if (held) held->setAlpha(a);
        });
      }
      if (words != nullptr) {
        core::Ref<tolvi::ui::Text> held(words);
        tolvi::tween::value<float>(words->alpha(), alpha, seconds, [held](float a) {
          if (held) held->setAlpha(a);
        });
      }
    };
    fade(ui->Not_Rolldice, ui->Popup_txt, 1, 0.5);
    // Counted from the start of the fade-in: 0.5 s to appear, then about 1.5 s in full view before
    // the 0.1 s fade-out.
    co_await core::wait::realSeconds(2);
    fade(ui->Not_Rolldice, ui->Popup_txt, 0, 0.1);
    self->play().RollButtonBack();
  }(this));
}

// ---- the end ----

void Yahtzee_Serialize_Data::Serialize_Winner_Data(std::string_view text) {
  // Comes before the read, so the music stops even when the record does not read.
  music(false);
  WinnerSerialize::Data result;
  if (!parse("WINNER", text, result)) return;
  winnerData = std::move(result);
  auto* ui = uiManager;
  if (ui != nullptr) setInteractable(ui->Playagain_Btn, false);
  GameResult_Data();
  // A second winner message restarts the ring; two running at once would both write the fill.
  stopRoutine(ring_);
  ring_ = startRoutine([](Yahtzee_Serialize_Data* self) -> core::Routine {
    auto* ui = self->uiManager;
    if (ui == nullptr) co_return;
    const float from = ui->Play_Again_Timer != nullptr ? ui->Play_Again_Timer->fillAmount() : 1.0f;
    double elapsed = 0;
    // Elapsed time is taken from the engine's clock and not summed frame by frame, so uneven
    // frames do not add up to an error.
    const double start = self->engine().gameTime();
    while (elapsed < kPlayAgainRing) {
      co_await core::wait::nextFrame();
      elapsed = self->engine().gameTime() - start;
      if (ui->Play_Again_Timer != nullptr) {
        // The fill shrinks in proportion to the time left: from 1.0 it stands at 0.5 halfway
        // through kPlayAgainRing. The last frame can overshoot, and max keeps the fill from going
        // below 0. Without a ring image the wait still runs, so the button opens at the same
        // moment.
        ui->Play_Again_Timer->setFillAmount(from * static_cast<float>(std::max(0.0, 1 - elapsed / kPlayAgainRing)));
      }
    }
    setInteractable(ui->Playagain_Btn, true);
  }(this));
}

void Yahtzee_Serialize_Data::GameResult_Data() {
  stopRoutine(result_);
  result_ = startRoutine([](Yahtzee_Serialize_Data* self) -> core::Routine {
    music(false);
    if (auto* a = audio()) a->PlayWarning(false);
    // List and message are copied because the routine waits for pictures, and ResetMatchState or a
    // newer winner message may change winnerData meanwhile. A missing list becomes an empty one,
    // which skips the loop and still opens the panel.
    const std::vector<PlayerDetail> players = self->winnerData.playerDetails.value_or(std::vector<PlayerDetail>{});
    const std::string message = self->winnerData.message.str();
    // Each side shows its own entry's amount, found by its user id.
    double ownAmount = 0, otherAmount = 0;
    // Both amounts are found before the loop, since the own entry's branch writes both and the
    // other entry may come later in the list.
    for (const PlayerDetail& p : players) (p.userId.str() == self->playerId ? ownAmount : otherAmount) = p.amount;
    for (const PlayerDetail& player : players) {
      auto done = std::make_shared<bool>(false);
      self->DownloadImage(player.user_profile_pic.str(), player.userId.str(), done);
      const bool* finished = done.get();
      co_await core::wait::until([finished] { return *finished; });
      auto* ui = self->uiManager;
      if (ui == nullptr) co_return;
      auto title = [ui](const std::shared_ptr<tolvi::ui::Sprite>& sprite) {
        if (ui->GameResult_Title != nullptr) ui->GameResult_Title->setSprite(sprite);
      };
      // Index 0 is the own player's frame and index 1 the opponent's, like the Winner and Looser
      // fields.
      auto frame = [ui](std::size_t i, const std::shared_ptr<tolvi::ui::Sprite>& sprite) {
        if (ui->Result_Frame[i] != nullptr) ui->Result_Frame[i]->setSprite(sprite);
      };
      // A tie is decided by the match message, not by the entries, and gives both sides the
      // winner's frame. Names and scores are still filled by the branches below.
      if (message == "Game tie") {
        core::logInfo("<b> THE GAME IS TIE </b>");
        title(ui->Winner_Title_img);
        frame(0, ui->Winner_Frame);
        frame(1, ui->Winner_Frame);
        setText(ui->GameResult_txt, "GAME TIE");
        setText(ui->Congrats_txt, "The Game Was Tie!");
        setText(ui->Winner_Credited_Coins, money(ownAmount));
        setText(ui->Looser_Deducted_Coins, money(otherAmount));
        playClip("WinSound");
        setActive(ui->Confetty_Win_Particles, true);
      }
      if (player.userId.str() == self->playerId) {
        setText(ui->Winner_Name, player.user_Name.str());
        setText(ui->Winner_Score, std::to_string(player.final_score));
        // A loss needs both isWinner false and the message "Looser", while a win goes by the
        // message alone. An entry with another message fills in name and score and leaves title
        // and frames as they are.
        if (!player.isWinner && player.message == "Looser") {
          core::logInfo("<b> YOU LOOSE THE GAME </b>");
          title(ui->Loose_Title_img);
          setText(ui->GameResult_txt, "YOU LOSE");
          setText(ui->Congrats_txt, "Oops!                               You lost the game!");
          setText(ui->Winner_Credited_Coins, money(ownAmount));
          setText(ui->Looser_Deducted_Coins, money(otherAmount));
          setActive(ui->Winner_Crown[1], true);
          frame(1, ui->Winner_Frame);
          frame(0, ui->Losser_Frame);
          playClip("Loosersound");
        } else if (player.message == "Winner") {
          title(ui->Winner_Title_img);
          setText(ui->GameResult_txt, "YOU WON");
          setText(ui->Congrats_txt, "Congratulations!              You won the game!");
          setText(ui->Winner_Credited_Coins, money(ownAmount));
          setText(ui->Looser_Deducted_Coins, money(otherAmount));
          // The crown goes on the own side, whatever the entry's place in the list.
          setActive(ui->Winner_Crown[0], true);
          frame(0, ui->Winner_Frame);
          frame(1, ui->Losser_Frame);
          playClip("WinSound");
          setActive(ui->Confetty_Win_Particles, true);
        }
      } else {
        setText(ui->Looser_Name, player.user_Name.str());
        setText(ui->Looser_Score, std::to_string(player.final_score));
      }
    }
    auto* ui = self->uiManager;
    if (ui != nullptr) {
      // The panel grows in only after the loop, so it is not seen half filled while a picture is
      // still loading.
      ui->Reset_Panel();
      core::Object* panel = ui->panel(Yahtzee_UIManager::kResultPanel);
      scaleOver(panel, 1.5f, 0.1, [held = core::Ref<core::Object>(panel)] {
        if (held) scaleOver(held.get(), 1, 0.1);
      });
    }
    if (self->gameManager != nullptr) self->gameManager->isGameover = true;
  }(this));
}

void Yahtzee_Serialize_Data::Serialize_LeaveTable(std::string_view text) {
  if (!parse("LEAVE_TABLE", text, leaveTable)) return;
  auto* ui = uiManager;
  if (ui == nullptr) return;
  const bool own = leaveTable.userId.str() == playerId;
  // Index 0 and Winner_Avatar are the own side, index 1 and Looser_Avatar the opponent's, as on
  // the result screen.
  setText(ui->Userleft_Text[own ? 0 : 1], "Left");
  grey(own ? ui->Winner_Avatar : ui->Looser_Avatar, true);
}

void Yahtzee_Serialize_Data::Serialize_LeaveTableResponse(std::string_view text) {
  Serialize_LeaveTable(text);
  // leaveTable was filled by the call above. Only the own player's leave is passed on to the game
  // manager; an opponent's leave just changes the display.
  if (leaveTable.userId.str() == playerId && gameManager != nullptr) gameManager->OwnLeaveAnswered();
}

void Yahtzee_Serialize_Data::Serialize_PopUp(std::string_view text) {
  if (!parse("POPUP_CLIENT", text, popUp_Serialize)) return;
  core::logInfo("<b><color=red>=========>" + popUp_Serialize.title.str() + "<==============</color></b>");
  if (uiManager != nullptr) uiManager->ShowServerPopup(popUp_Serialize.title.str(), popUp_Serialize.message.str());
}

void Yahtzee_Serialize_Data::ResetMatchState() {
  Is_GameCountDown_Start = false;
  isSelfbonusachieved = isOpponentbonusachieved = false;
  Self_bonusScore = Opponent_bonusScore = 0;
  // The sheet is kept but its round goes to "0". A "13" left from the finished match would keep
  // RollTurn from opening the roll button, and a "12" would make Reset_Dice mark the last round.
  if (scoreSerialize.score) scoreSerialize.score->currentRound = "0";
  rollDieSerialize.remainingTurn = 0;
  // Without a winner list showPicture leaves the result avatars alone and may make the opponent's
  // copy again.
  winnerData.playerDetails.reset();
  setprofile = 0;
  if (Opp_Clone_Avatar) {
    core::destroy(Opp_Clone_Avatar.get());
    Opp_Clone_Avatar = {};
  }
  // Together with setprofile at 0 this lets the next match's first opponent picture make a new
  // copy.
  IsOppProfileSet = false;
}

}  // namespace Yahtzee
