/*
 * Runs the end-of-game and rejoin screens as coroutines that fill the UIManager's widgets in steps
 * separated by waits. The message is a by-value parameter, so it lives in the coroutine's frame
 * and references into it hold across the waits. A tie or a win locks the battle button first,
 * shows the result panel later and releases the buttons last. The isGameOver flag links the
 * sequences, since a win announced after the player's own game over skips the interim panel. The
 * small setters skip null widgets, and short widget lists yield null.
 */
#include "slicewave_result_sequences.h"

#include "slicewave_game_master.h"
#include "slicewave_matchmaking_handler.h"
#include "slicewave_play.h"
#include "slicewave_socket_event_getter.h"
#include "slicewave_sound_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Slicewave::ResultSequences {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Compared exactly, capitals included, with the message text of a single win to tell a tie.
constexpr const char* kTie = "Game Tie";

void setText(ui::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value, true);
}

template <class T>
T* entryAt(const std::vector<T*>& list, std::size_t index) {
  // An index past the end gives null, which setText ignores, so a scene may wire fewer widgets
  // than the code addresses.
  return index < list.size() ? list[index] : nullptr;
}

void setSprite(ui::Image* image, const std::shared_ptr<ui::Sprite>& sprite) {
  if (image != nullptr) image->setSprite(sprite);
}

std::string textOf(const ui::Text* text) { return text != nullptr ? text->text() : std::string(); }

std::size_t slotOf(const UIManager& s, const std::string& userId) { return userId == s.userOwnId ? 0 : 1; }

ui::Image* frameOf(UIManager& s, std::size_t slot) { return slot == 0 ? s.playerOneFrame : s.playerTwoFrame; }

// The result panel's name, score, amount and picture of one entry's slot; its slot.
std::size_t fillSlot(UIManager& s, const PlayerDetail& entry) {
  const std::size_t slot = slotOf(s, entry.userId.str());
  PlayerData& d = s.playerDetails[slot];
  // Index 2 of the names and pictures and index 1 of the scores belong to the result panel; index
  // 0 of each is filled by PlayerDataSet for the running game.
  setText(entryAt(d.playerNameText, 2), entry.user_Name.str());
  setText(entryAt(d.playerScoreText, 1), std::to_string(entry.final_score));
  setText(d.playerWinningText, core::formatGeneral(entry.amount));
  s.LoadImage(entryAt(d.userProfilesPics, 2), entry.user_profile_pic.str());
  return slot;
}

void fillByWinner(UIManager& s, const std::vector<PlayerDetail>& entries) {
  for (const PlayerDetail& entry : entries) {
    const std::size_t slot = fillSlot(s, entry);
    // The frame follows each entry's own isWinner flag, whereas the callers choose the status
    // picture from the message's winner id.
    setSprite(frameOf(s, slot), entry.isWinner ? s.winFrameSprite : s.frameSprite);
    core::logInfo("UIManager || result || " + entry.userId.str() + " || slot " + std::to_string(slot) + " || winner " +
                  (entry.isWinner ? "True" : "False"));
  }
}

// The first steps of a final result: nothing can be pressed until the buttons' time.
void lockButtons(UIManager& s) {
  if (s.playBattle != nullptr) s.playBattle->setInteractable(false);
  // Set for ties and losses too, so it tells that a result has come, not that the player won.
  s.isWin = true;
  SoundMaster::StopMusic();
}

void showBattle(UIManager& s) {
  if (s.newBattleImage != nullptr) s.newBattleImage->setFillAmount(0);
  if (s.newBattleAnim != nullptr) s.newBattleAnim->setTrigger("isWin");
}

// Undoes the button part of lockButtons; isWin and the stopped music are left as they are.
void showButtons(UIManager& s) {
  if (s.playBattle != nullptr) s.playBattle->setInteractable(true);
  if (s.backToLobby != nullptr) s.backToLobby->object().setActive(true);
}

const PlayerDetail* opponentEntry(const UIManager& s, const std::vector<PlayerDetail>& entries) {
  const PlayerDetail* found = nullptr;
  for (const PlayerDetail& entry : entries) {
    // Keeps the last match rather than the first, in line with slot 1, which ends up showing the
    // last other entry. The result stays null when no entry belongs to someone else, and otherwise
    // points into the caller's list.
    if (entry.userId.str() != s.userOwnId) found = &entry;
  }
  return found;
}

void LifeSpriteSet(UIManager& s, int life) {
  std::size_t lost = 0;
  // Turns lives left, out of three, into lives lost. Three lives, like any other value not listed,
  // takes the default branch and changes no image.
  switch (life) {
    case 0: lost = 3; break;
    case 1: lost = 2; break;
    case 2: lost = 1; break;
    default:
      core::logWarning("UIManager || LifeSpriteSet || no lives for " + std::to_string(life) + ": unchanged");
      return;
  }
  // Marks from the end of the list: with three images and one life left, lost is 2, so i starts at
  // 1 and images 1 and 2 change while image 0 stays.
  for (std::size_t i = s.wrongImages.size() - lost; i < s.wrongImages.size(); ++i) setSprite(s.wrongImages[i], s.wrongSprite);
}

void PlayerDataSet(UIManager& s, const std::vector<PlayersDetail>& players) {
  for (const PlayersDetail& item : players) {
    core::logInfo("PlayerDataSet || Item Profile  Name  " + item.profile.username.str() + "|| Score || " +
                  std::to_string(item.score));
    const bool own = item.profile.userId.str() == s.userOwnId;
    PlayerData& d = s.playerDetails[own ? 0 : 1];
    // During play the own name reads "You"; the result panel shows the name from the message
    // instead.
    setText(entryAt(d.playerNameText, 0), own ? std::string("You") : item.profile.username.str());
    setText(entryAt(d.playerScoreText, 0), std::to_string(item.score));
    s.LoadImage(entryAt(d.userProfilesPics, 0), item.profile.profilePic.str());
  }
}

}  // namespace

core::Routine GameOverDataSet(GameOverMain message) {
  {
    // The block ends this pointer's life before the wait, so it cannot be used after the screens
    // may have gone.
    UIManager* s = UIManager::instance();
    if (s == nullptr) co_return;
    if (s->newBattleImage != nullptr) s->newBattleImage->setFillAmount(0);
    if (s->playBattle != nullptr) s->playBattle->setInteractable(false);
    s->isWin = true;
    setText(s->gameoverScoreText, textOf(s->currentScoreText));
    // WinningDataSet reads this flag: once it is set, a win that follows shows no "You Have
    // Beaten" panel.
    s->isGameOver = true;
    SoundMaster::StopMusic();
  }
  co_await core::wait::seconds(2);
  UIManager* s = UIManager::instance();
  if (s == nullptr) co_return;
  const GameOverData& d = message.data;
  s->OnlyOnePanelOn(GamePanels::ResultScreen);
  PlayerData& own = s->playerDetails[0];
  setText(entryAt(own.playerNameText, 2), d.user_Name.str());
  setText(entryAt(own.playerScoreText, 1), std::to_string(d.final_score));
  core::logInfo(" PIC || " + d.user_profile_pic.str());
  s->LoadImage(entryAt(own.userProfilesPics, 2), d.user_profile_pic.str());
  // Only slot 0 has been filled, so the waiting picture and plain frames stand until a tie or win
  // sequence replaces them. This sequence also leaves the battle button off, since it never calls
  // showButtons.
  setSprite(s->winStatus, s->waittigSprite);
  setSprite(s->playerOneFrame, s->frameSprite);
  setSprite(s->playerTwoFrame, s->frameSprite);
}

core::Routine TieDataSet(TieResMain message) {
  if (UIManager* s = UIManager::instance()) {
    lockButtons(*s);
  } else {
    co_return;
  }
  // With the later wait, the buttons come back 2.1 + 4.1 = 6.2 seconds after the sequence starts.
  co_await core::wait::seconds(2.1);
  {
    UIManager* s = UIManager::instance();
    if (s == nullptr) co_return;
    s->OnlyOnePanelOn(GamePanels::ResultScreen);
    for (const PlayerDetail& entry : message.data.playerDetails) {
      const std::size_t slot = fillSlot(*s, entry);
      core::logInfo("UIManager || tie || " + entry.userId.str() + " || slot " + std::to_string(slot));
    }
    // Both frames get the tie look without reading the entries' isWinner flags.
    setSprite(s->playerOneFrame, s->tieFrameSprite);
    setSprite(s->playerTwoFrame, s->tieFrameSprite);
    setSprite(s->winStatus, s->gameTie);
    showBattle(*s);
  }
  co_await core::wait::seconds(4.1);
  if (UIManager* s = UIManager::instance()) showButtons(*s);
}

core::Routine WinningDataSet(WinningRootMain message) {
  const WinningData& d = message.data;
  if (UIManager* s = UIManager::instance()) {
    lockButtons(*s);
    // Hidden here and shown again by showButtons, 0.5 + 2.15 + 4.1 = 6.75 seconds after the start.
    if (s->backToLobby != nullptr) s->backToLobby->object().setActive(false);
  } else {
    co_return;
  }
  co_await core::wait::seconds(0.5);
  {
    UIManager* s = UIManager::instance();
    if (s == nullptr) co_return;
    setText(s->gameoverScoreText, textOf(s->currentScoreText));
    // The interim panel is for a player who wins while still playing. A loser, or a winner already
    // past game over, waits for the result panel with nothing in between.
    if (d.userId.str() == s->userOwnId && !s->isGameOver) {
      const PlayerDetail* beaten = opponentEntry(*s, d.playerDetails);
      // When no opponent's entry is found the name is left empty instead of reading through a null
      // pointer.
      setText(s->reasonTxt, "You Have Beaten " + (beaten != nullptr ? beaten->user_Name.str() : std::string()) + "'S Score!");
      setSprite(s->winStatus, s->youWon);
      s->OnlyOnePanelOn(GamePanels::GameOver);
      core::logInfo("GameOver || + 3");
    }
  }
  co_await core::wait::seconds(2.15);
  {
    UIManager* s = UIManager::instance();
    if (s == nullptr) co_return;
    s->OnlyOnePanelOn(GamePanels::ResultScreen);
    fillByWinner(*s, d.playerDetails);
    core::logInfo("UIManager || winner || " + d.userId.str());
    // Sets the status for winners and losers alike, including those who skipped the interim panel.
    setSprite(s->winStatus, d.userId.str() == s->userOwnId ? s->youWon : s->youLost);
    showBattle(*s);
  }
  co_await core::wait::seconds(4.1);
  if (UIManager* s = UIManager::instance()) showButtons(*s);
}

core::Routine SingleWinningDataSet(SingleWinnerMain message) {
  const WinningData& d = message.data;
  if (UIManager* s = UIManager::instance()) {
    lockButtons(*s);
    if (s->backToLobby != nullptr) s->backToLobby->object().setActive(false);
    // Unlike WinningDataSet, this sequence raises the flag itself and has no interim panel.
    s->isGameOver = true;
  } else {
    co_return;
  }
  co_await core::wait::seconds(0.5);
  if (UIManager* s = UIManager::instance()) {
    setText(s->gameoverScoreText, textOf(s->currentScoreText));
  } else {
    co_return;
  }
  co_await core::wait::seconds(2.15);
  {
    UIManager* s = UIManager::instance();
    if (s == nullptr) co_return;
    s->OnlyOnePanelOn(GamePanels::ResultScreen);
    fillByWinner(*s, d.playerDetails);
    // This must come after fillByWinner, which sets the frames from isWinner; a tie then
    // overwrites both.
    if (d.message.str() == kTie) {
      setSprite(s->winStatus, s->gameTie);
      setSprite(s->playerOneFrame, s->tieFrameSprite);
      setSprite(s->playerTwoFrame, s->tieFrameSprite);
    } else {
      setSprite(s->winStatus, d.userId.str() == s->userOwnId ? s->youWon : s->youLost);
    }
    showBattle(*s);
  }
  co_await core::wait::seconds(4.1);
  if (UIManager* s = UIManager::instance()) showButtons(*s);
}

core::Routine RejoinDataSet(RejoinMain message) {
  const RejoinData& d = message.data.rejoinData;
  const std::string state = d.state.str();
  UIManager* s = UIManager::instance();
  if (s == nullptr) co_return;
  // Hidden whatever the state, even one that none of the branches below handles.
  if (s->backToLobby != nullptr) s->backToLobby->object().setActive(false);
  core::logInfo("GAME_FINISHED || " + state);
  // A snapshot without a table keeps the one known (the leave names it).
  if (!d.tableId.empty()) SocketEventGetter::tableIDStore = d.tableId.str();
  // Either of these may be null; the branches check before each use and still update the screens
  // without them.
  GameMaster* master = GameMaster::instance();
  MatchmakingHandler* matchmaking = MatchmakingHandler::instance();
  // This branch fills names and scores only: it sets no pictures, frames or status, and it does
  // not bring the lobby button back.
  if (state == "GAME_FINISHED" || state == "WINNER") {
    if (master != nullptr) master->isPlay = false;
    s->isBladeShow = false;
    s->OnlyOnePanelOn(GamePanels::ResultScreen);
    for (const PlayersDetail& item : d.playersDetail) {
      PlayerData& slot = s->playerDetails[slotOf(*s, item.profile.userId.str())];
      setText(entryAt(slot.playerNameText, 2), item.profile.username.str());
      setText(entryAt(slot.playerScoreText, 1), std::to_string(item.score));
    }
  } else if (state == "WAITING_FOR_PLAYERS") {
    core::logInfo("WAITING_FOR_PLAYERS");
    s->isBladeShow = false;
    s->OnlyOnePanelOn(GamePanels::MatchcMaking);
    if (master != nullptr) master->isPlay = false;
    if (matchmaking != nullptr) {
      matchmaking->isStop = false;
      // Cancelling is possible while waiting for players; the ROUND_STARTED branch turns the same
      // button off.
      if (matchmaking->cancleButton != nullptr) matchmaking->cancleButton->setInteractable(true);
      matchmaking->ChangeProfile();
    }
  } else if (state == "ROUND_STARTED") {
    const std::string tableId = d.tableId.str();
    // Shows at most the last eight characters, so "1234567890ab" becomes "#567890ab". The length
    // test is needed because size() - 8 is unsigned and would wrap for a shorter id, which is
    // shown whole.
    setText(s->tebleID, "#" + (tableId.size() <= 8 ? tableId : tableId.substr(tableId.size() - 8)));
    if (matchmaking != nullptr && matchmaking->cancleButton != nullptr) matchmaking->cancleButton->setInteractable(false);
    if (master != nullptr) master->isPlay = true;
    s->isBladeShow = true;
    s->isRejoin = true;
    if (s->play != nullptr) s->play->SetSpawn(true);
    if (master != nullptr && master->titleAnimation != nullptr) {
      master->titleAnimation->setBool("isTitle", false);
      master->titleAnimation->object().setActive(false);
    }
    s->OnlyOnePanelOn(GamePanels::Gameplay);
    s->StartResumeCountdown(d.rejoinCountDown);
    LifeSpriteSet(*s, d.life);
    PlayerDataSet(*s, d.playersDetail);
    // Nothing touches the screens after this wait, so the UIManager is not looked up again.
    co_await core::wait::nextFrame();
  }
}

}  // namespace Slicewave::ResultSequences
