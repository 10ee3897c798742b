/*
 * Drives the table's screens: which panel shows, what the texts and lives read, and the timed
 * effects on top of them. Gameplay events arrive through the action hub while the component is
 * enabled, and others call its methods directly; effects on blades, fruit and bombs go out through
 * the play object. Timed work runs in three forms, each ended in its own way: named repeating
 * calls by cancel, routines by the handles kept in routines_, and tweens by their completion
 * callbacks. The two resets stop the first two forms before a new round can rely on the state.
 */
#include "slicewave_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "slicewave_all_action.h"
#include "slicewave_game_master.h"
#include "slicewave_host_config.h"
#include "slicewave_matchmaking_handler.h"
#include "slicewave_play.h"
#include "slicewave_socket_event_getter.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_socket_master.h"
#include "slicewave_sound_master.h"
#include "tolvi/core/format.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Slicewave {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kUpdateFps = "UpdateFPS";
constexpr const char* kReduceTimer = "ReduceTimer";
constexpr const char* kCowndownTimer = "CowndownTimer";

void setText(ui::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value, true);
}

std::string textOf(const ui::Text* text) { return text != nullptr ? text->text() : std::string(); }

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

void show(tolvi::core::Component* component, bool on) {
  if (component != nullptr) component->object().setActive(on);
}

void setSprite(ui::Image* image, const std::shared_ptr<ui::Sprite>& sprite) {
  if (image != nullptr) image->setSprite(sprite);
}

}  // namespace

// Repeating calls are started and cancelled by name, so each name must be registered before
// callRepeating uses it; the constants keep the three places in step.
UIManager::UIManager() {
  registerOperation(kUpdateFps, [this] { UpdateFPS(); });
  registerOperation(kReduceTimer, [this] { ReduceTimer(); });
  registerOperation(kCowndownTimer, [this] { CowndownTimer(); });
}

void UIManager::onEnable() {
  AllAction::WrongImageShow().join(this, [this](int index) { WrongImageShow(index); });
  AllAction::ComboSprites().join(this, [this](core::Vec2 at, int index) { ComboSpriteShow(at, index); });
  AllAction::SpawnSplash().join(this, [this](const core::Transform& t, core::Color c, float angle) {
    CreateSplash(t, c, angle);
  });
  AllAction::ResetAll().join(this, [this] { ResetAllGame(); });
}

// Mirrors onEnable: each hub joined there has to be left here, or it would go on calling a
// disabled manager.
void UIManager::onDisable() {
  AllAction::WrongImageShow().leave(this);
  AllAction::ComboSprites().leave(this);
  AllAction::SpawnSplash().leave(this);
  AllAction::ResetAll().leave(this);
}

void UIManager::onStart() {
  score = 0;
  isWin = false;
  callRepeating(kUpdateFps, 0, 0.5);
}

void UIManager::onUpdate(const core::FrameTime& time) {
  // Stored each frame and read by UpdateFPS twice a second, so the readout reflects one single
  // frame, not an average.
  lastDelta_ = time.deltaGame;
  if (realTimeText != nullptr) realTimeText->setText(core::formatTime24(core::localNow()));
}

void UIManager::UpdateFPS() {
  // A frame that took no time (a paused clock) shows nothing new rather than a division by zero.
  if (fpsText == nullptr || !(lastDelta_ > 0)) return;
  // A frame of 0.0167 s gives 59.88 and shows as 60.
  fpsText->setText(core::formatFixed(1.0 / lastDelta_, 0, core::Rounding::HalfEven));
}

void UIManager::keep(core::RoutineHandle handle) {
  // Finished routines are dropped first, so the list does not grow over a long session.
  std::erase_if(routines_, [this](const core::RoutineHandle& h) { return !isRunning(h); });
  if (handle) routines_.push_back(handle);
}

// Without this a routine still waiting, such as the half second before the game-over panel in
// WrongImageShow, would open its panel over the screen a reset has just chosen.
void UIManager::stopScreenRoutines() {
  for (auto& handle : routines_) stopRoutine(handle);
  routines_.clear();
}

bool UIManager::panelShown(GamePanels panel) const {
  core::Object* o = allGamePanels[static_cast<std::size_t>(panel)];
  return o != nullptr && o->activeSelf();
}

// Everything is hidden before the one panel is shown, so a slot with no object leaves the table
// with no panel at all.
void UIManager::OnlyOnePanelOn(GamePanels panel) {
  for (core::Object* o : allGamePanels) show(o, false);
  OnePanelOn(panel);
}

void UIManager::OnePanelOn(GamePanels panel) {
  core::Object* o = allGamePanels[static_cast<std::size_t>(panel)];
  if (o == nullptr) return;
  o->setActive(true);
  // Shown over the others: the last child draws on top.
  o->setSiblingIndex(static_cast<int>(o->parent() != nullptr ? o->parent()->childCount() : 1) - 1);
}

void UIManager::MatchmakingTimerStart(int time) {
  isWin = false;
  MatchmakingHandler::matchMakingTimer = static_cast<float>(time);
  // A restart while the timer runs would otherwise leave the earlier schedule in place. The first
  // tick comes a second after the start.
  cancel(kReduceTimer);
  callRepeating(kReduceTimer, 1, 1);
}

void UIManager::ReduceTimer() {
  float& timer = MatchmakingHandler::matchMakingTimer;
  if (timer > 0) {
    timer -= 1;
    if (matchmakingTimertxt != nullptr) matchmakingTimertxt->setText(core::formatGeneral(timer));
  }
  // Tested after the decrement, so the tick that reaches 0 also starts the music and ends the
  // repetition: from 3 the text reads 2, 1, 0 over three ticks. A start at 0 writes no text and
  // plays the music on the first tick.
  if (timer <= 0) {
    SoundMaster::PlayMusic();
    cancel(kReduceTimer);
  }
}

void UIManager::UpdatePlayerScore(int newScore, const std::string& combo) {
  core::logInfo("UIManager || UpdatePlayerScore || " + core::formatTime24Millis(core::localNow()));
  // The cut window is closed and the score written before the combo is looked at, because the
  // combo part returns early in several cases.
  if (play != nullptr) play->CloseCutWindow();
  if (currentScoreText != nullptr) currentScoreText->setText(std::to_string(newScore));
  if (combo == kNoCombo) return;
  const std::optional<int> count = core::parseInt(combo);
  if (!count) {
    core::logWarning("UIManager || UpdatePlayerScore || the combo is no number: " + combo.substr(0, 40));
    return;
  }
  // A single cut is no combo. For a combo text of "3" the badge is requested through the hub at a
  // random place in world units, and ComboSpriteShow receives 3 as its index.
  if (*count < 2) return;
  auto& random = core::Random::shared();
  const core::Vec2 at{static_cast<float>(random.intRange(-8, 8)), static_cast<float>(random.intRange(-2, 4))};
  AllAction::ComboSprites()(at, *count);
}

void UIManager::UpdateOpponentScore(int opponentScore) {
  // Slot 1 is the opponent, slot 0 the player. At most two texts are written, even if more are
  // listed.
  auto& texts = playerDetails[1].playerScoreText;
  for (std::size_t i = 0; i < texts.size() && i < 2; ++i) {
    if (texts[i] != nullptr) texts[i]->setText(std::to_string(opponentScore));
  }
}

void UIManager::LowInternetPopupSHow(const ShowPopupMain& popup) {
  OnlyOnePanelOn(GamePanels::LowInternet);
  setText(messageText, popup.data.message.str());
}

void UIManager::LeaveResToLobbyThrow(const LeaveTableResponse& answer) {
  // The empty check matters while the player's own id is unknown: an answer with an empty id would
  // otherwise match it and close the game.
  if (answer.data.userId.str() != userOwnId || userOwnId.empty()) {
    core::logInfo("UIManager || LeaveResToLobbyThrow || another player left");
    return;
  }
  const SocketMaster* master = SocketMaster::Instance();
  // Without a socket master the exit is treated like a run on the SDK.
  exitGame(master == nullptr || master->isGameRunOnSDK);
}

// The index is the combo count itself, not the count less a base: a combo of 3 uses
// comboSprites[3], so the list must hold entries for the counts 0 and 1 too.
void UIManager::ComboSpriteShow(core::Vec2 showPosition, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= comboSprites.size() || !comboMainSpriteObj) {
    core::logWarning("UIManager || ComboSpriteShow || no badge for a combo of " + std::to_string(index));
    return;
  }
  AllAction::PlaySoundEvent()(SoundEffects::Combo);
  // An earlier badge runs its own steps to its end; this one becomes the badge shown.
  core::Object* badge = core::instantiate(comboMainSpriteObj, splashLayer != nullptr ? splashLayer : &object());
  comboMainSprite = badge;
  if (auto* image = badge->getComponent<ui::Image>()) image->setSprite(comboSprites[static_cast<std::size_t>(index)]);
  // World units become canvas pixels: with 100 pixels per unit, a place of (2, -1) lands at (200,
  // -100).
  badge->transform().setLocalPosition({showPosition.x * pixelsPerUnit, showPosition.y * pixelsPerUnit, 0});
  core::Transform& t = badge->transform();
  auto steps = tween::sequence();
  steps.append(tween::scale(t, 1.5f, 0.2).setEase(tween::Ease::OutSine));
  steps.append(tween::scale(t, 1.3f, 0.2).setEase(tween::Ease::Linear));
  steps.appendInterval(0.5);
  steps.append(tween::scale(t, 0.0f, 0.2).setEase(tween::Ease::Linear));
  // The steps last 0.2 + 0.2 + 0.5 + 0.2 = 1.1 s. The reference is tested at the end because the
  // badge may have been destroyed in the meantime.
  core::Ref<core::Object> shown = badge;
  steps.onComplete([shown] {
    if (shown) core::destroy(shown.get());
  });
  steps.setClock(core::ClockKind::Real);
}

void UIManager::CreateSplash(const core::Transform& fruitPos, core::Color fruitColor, float angle) {
  if (!mainSplash || splashSprites.empty()) {
    core::logWarning("UIManager || CreateSplash || no splash looks");
    return;
  }
  auto& random = core::Random::shared();
  const int count = random.intRange(1, 3);
  const core::Vec3 at = fruitPos.position();
  for (int n = 0; n < count; ++n) {
    // The look is used below as an index without a further check, so this relies on intRange
    // leaving out its upper bound.
    const int look = random.intRange(0, static_cast<int>(splashSprites.size()));
    core::Object* splash = core::instantiate(mainSplash, splashLayer != nullptr ? splashLayer : &object());
    splash->transform().setPosition(
        {at.x + static_cast<float>(random.intRange(0, 2)), at.y + static_cast<float>(random.intRange(0, 2)), 25});
    splash->transform().setLocalEulerAngles({0, 0, angle});
    auto* image = splash->getComponent<ui::Image>();
    if (image == nullptr) continue;
    image->setSprite(splashSprites[static_cast<std::size_t>(look)]);
    image->setColor(fruitColor);
    // These three looks also run down by up to half a unit over 2 s; the numbers are positions in
    // splashSprites, so reordering that list changes which ones do.
    if (look == 1 || look == 2 || look == 5) {
      tween::moveY(splash->transform(), splash->transform().position().y - random.floatRange(0, 0.5f), 2)
          .setDelay(random.floatRange(1, 2));
    }
    core::Ref<core::Object> shown = splash;
    // The fade begins after 1.5 s and takes 0.7 to 1.5 s, so a splash is destroyed 2.2 to 3 s
    // after it appears.
    ui::fade(*image, 0, random.floatRange(0.7f, 1.5f))
        .setDelay(1.5)
        .setEase(tween::Ease::Linear)
        .setClock(core::ClockKind::Real)
        .onComplete([shown] {
          if (shown) core::destroy(shown.get());
        });
  }
  // Played once per call, however many splashes were placed.
  AllAction::PlaySoundEvent()(SoundEffects::Splatter);
}

void UIManager::WrongImageShow(int index) {
  if (index < 0 || index >= static_cast<int>(wrongImages.size())) {
    core::logWarning("UIManager || WrongImageShow || no life at " + std::to_string(index));
    return;
  }
  ui::Image* life = wrongImages[static_cast<std::size_t>(index)];
  if (life != nullptr) {
    life->setSprite(wrongSprite);
    tween::shakeRotation(life->transform(), 1, core::Vec3{0, 0, 50}, {.vibrato = 40, .randomness = 90, .fadeOut = true});
  }
  // Lives are used up towards index 0, so the image at 0 is the last one and its loss ends the
  // game; other indexes only mark the image and shake it.
  if (index != 0) return;
  setText(reasonTxt, "YOU MISS THREE FRUIT");
  if (gameoverScoreText != nullptr) gameoverScoreText->setText(textOf(currentScoreText));
  isWin = true;
  // The manager is passed as a parameter instead of captured: a coroutine copies its parameters
  // into its frame, while captures live in the lambda object, which is gone after this statement.
  // Keeping the handle lets a reset stop the wait.
  keep(startRoutine([](UIManager* self) -> core::Routine {
    co_await core::wait::seconds(0.5);
    self->OnePanelOn(GamePanels::GameOver);
    core::logInfo("GameOver || + 1");
  }(this)));
}

// The bomb's ending, chained by callbacks: the flash fades in over 0.7 s, the game-over panel and
// the lost lives are set while it is opaque, then it waits 0.5 s and fades out over 0.7 s. Blade
// input returns only at the end, about 1.9 s after the start.
void UIManager::SplashScreenAnimation() {
  if (splashImage == nullptr) return;
  ui::Image* flash = splashImage;
  tween::scale(flash->transform(), 1.0f, 0.2).setEase(tween::Ease::Linear);
  ui::fade(*flash, 1, 0.7).setEase(tween::Ease::InQuart).onComplete([this, flash] {
    OnePanelOn(GamePanels::GameOver);
    core::logInfo("GameOver || + 2");
    if (gameoverScoreText != nullptr) gameoverScoreText->setText(textOf(currentScoreText));
    allLives(wrongSprite);
    ui::fade(*flash, 0, 0.7)
        .setDelay(0.5)
        .setEase(tween::Ease::Linear)
        .onStart([this] {
          if (play != nullptr) play->HideStrike();
          AllAction::PlaySoundEvent()(SoundEffects::GameOver);
        })
        .onComplete([this] {
          if (play != nullptr) play->EnableBladeInput();
        });
  });
}

void UIManager::LoadImage(ui::Image* profile, const std::string& url) {
  if (profile == nullptr) return;
  // One loader per image, found by its pointer and reused, so a later picture for the same image
  // goes through the same loader.
  auto found = std::find_if(pictureLoaders_.begin(), pictureLoaders_.end(), [profile](const auto& p) { return p.first == profile; });
  if (found == pictureLoaders_.end()) {
    tolvi::gamenet::PictureLoaderSettings settings;
    settings.owner = "UIManager";
    auto loader = std::make_unique<tolvi::gamenet::PictureLoader>(settings);
    loader->target = profile;
    // The raw pointer stays valid when the vector grows, because the vector moves the unique_ptr
    // and not the loader it owns.
    tolvi::gamenet::PictureLoader* shown = loader.get();
    loader->onDownloadEnd = [this, shown](const tolvi::http::Request&, bool aborted) {
      // userSprite changes only when the download was not aborted, the image still exists with a
      // sprite, and the loader reports a picture as shown.
      core::Ref<ui::Image> target = shown->target;
      if (!aborted && target && target->sprite() && !shown->shown().empty()) userSprite = target->sprite();
    };
    pictureLoaders_.emplace_back(profile, std::move(loader));
    found = std::prev(pictureLoaders_.end());
  }
  found->second->load(url);
}

void UIManager::StartResumeCountdown(int seconds) {
  // A second rejoin during the countdown starts it over instead of ticking twice a second.
  cancel(kCowndownTimer);
  show(cowndownObj, true);
  cowndown = seconds;
  setText(cowndownTimertxt, std::to_string(cowndown));
  if (auto* master = GameMaster::instance()) SoundMaster::PlayOnce(master->coundownClip);
  SoundMaster::PlayMusic();
  callRepeating(kCowndownTimer, 1, 1);
}

// From 3 the start shows "3", the ticks show "2", "1" and "GO", and the fourth tick releases the
// table. The flags are refreshed on each counting tick, so the release goes by what was frozen
// when "GO" appeared.
void UIManager::CowndownTimer() {
  if (cowndown > 0) {
    core::logInfo("CowndownTimer || fruit " + std::to_string(oldFruitList.size()) + " || bombs " +
                  std::to_string(oldBombList.size()));
    isFruitUnavailable = oldFruitList.empty();
    isBombUnavailable = oldBombList.empty();
    cowndown -= 1;
    setText(cowndownTimertxt, cowndown > 0 ? std::to_string(cowndown) : std::string("GO"));
    if (auto* master = GameMaster::instance()) SoundMaster::PlayOnce(master->coundownClip);
    return;
  }
  core::logInfo(std::string("CowndownTimer || isFruitUnavailable ") + (isFruitUnavailable ? "True" : "False") +
                " || isBombUnavailable " + (isBombUnavailable ? "True" : "False"));
  if (play != nullptr) play->SetBlade(true);
  show(cowndownObj, false);
  // Setting the flag before the call marks the fruit as dealt with. The list is cleared here as
  // well, which matters when there is no play to do it.
  if (!isFruitUnavailable) {
    isFruitUnavailable = true;
    if (play != nullptr) play->ResumeFrozenFruit();
    oldFruitList.clear();
  }
  if (!isBombUnavailable) {
    isBombUnavailable = true;
    if (play != nullptr) play->ResumeFrozenBombs();
    oldBombList.clear();
  }
  cancel(kCowndownTimer);
}

void UIManager::stopSequences() {
  if (auto* receiver = SocketEventGetter::instance()) receiver->StopSequences();
}

// The resets pass the sprite of an intact life, the bomb's flash that of a lost one.
void UIManager::allLives(const std::shared_ptr<ui::Sprite>& sprite) {
  for (ui::Image* life : wrongImages) setSprite(life, sprite);
}

void UIManager::emptyScoresAndNames(const std::string& opponentName) {
  auto& own = playerDetails[0].playerNameText;
  // The player's second name text is left blank on purpose of the layout given here; names beyond
  // the third are not touched.
  const char* ownNames[3] = {"You", "", "You"};
  for (std::size_t i = 0; i < own.size() && i < 3; ++i) setText(own[i], ownNames[i]);
  for (const PlayerData& p : playerDetails) {
    for (ui::Text* t : p.playerScoreText) setText(t, "");
  }
  for (ui::Text* t : playerDetails[1].playerNameText) setText(t, opponentName);
}

// Prepares the screens for a new connection behind the loading panel. Unlike ResetAllGame it does
// not clear oldFruitList and oldBombList, so objects frozen before a lost connection can still fly
// on after the rejoin's countdown.
void UIManager::ResetData() {
  OnlyOnePanelOn(GamePanels::LoadingScreen);
  // Running work is stopped before the texts and flags are cleared, so that nothing pending writes
  // old values over them.
  stopScreenRoutines();
  stopSequences();
  cancel(kCowndownTimer);
  cancel(kReduceTimer);
  if (auto* master = GameMaster::instance()) master->StopCountdown();
  if (auto* matchmaking = MatchmakingHandler::instance()) matchmaking->StopShuffle();
  emptyScoresAndNames("");
  SoundMaster::StopAll();
  setText(matchmakingTimertxt, "");
  isWin = isRejoin = isGameOver = isFruitUnavailable = isBombUnavailable = false;
  core::logInfo("<> isWin <> False");
  show(backToLobby, false);
  isBladeShow = false;
  if (newBattleImage != nullptr) newBattleImage->setFillAmount(0);
  if (playBattle != nullptr) playBattle->setInteractable(false);
  // Switches the blades off; they come back through SetBlade, for example when the resume
  // countdown ends.
  if (play != nullptr) play->ResetForScreens();
  if (auto* matchmaking = MatchmakingHandler::instance()) matchmaking->ShowSearching();
  if (auto* master = GameMaster::instance()) master->isPlay = false;
  allLives(writeSprite);
  if (auto* master = GameMaster::instance()) master->ResetTitle();
  show(cowndownObj, false);
}

// Runs from the reset hub and returns to matchmaking with no trace of the last match: the frozen
// lists, winning texts, result sprites and player frames are cleared here too. Spawner and blades
// are not reset from this method.
void UIManager::ResetAllGame() {
  OnlyOnePanelOn(GamePanels::MatchcMaking);
  cancel(kReduceTimer);
  cancel(kCowndownTimer);
  stopScreenRoutines();
  stopSequences();
  isWin = isRejoin = isGameOver = isFruitUnavailable = isBombUnavailable = isBladeShow = false;
  show(backToLobby, false);
  SoundMaster::StopAll();
  oldFruitList.clear();
  oldBombList.clear();
  allLives(writeSprite);
  MatchmakingHandler::matchMakingTimer = 0;
  emptyScoresAndNames("...");
  for (const PlayerData& p : playerDetails) setText(p.playerWinningText, "");
  for (ui::Text* t : {currentScoreText, gameoverScoreText, matchmakingTimertxt, reasonTxt, cowndownTimertxt}) setText(t, "");
  show(cowndownObj, false);
  if (splashImage != nullptr) splashImage->setSprite(nullptr);
  // Only the badge's picture is removed; its own steps still run to their end and destroy the
  // object.
  if (comboMainSprite) {
    if (auto* image = comboMainSprite->getComponent<ui::Image>()) image->setSprite(nullptr);
  }
  setSprite(winStatus, waittigSprite);
  setSprite(playerOneFrame, frameSprite);
  setSprite(playerTwoFrame, frameSprite);
  if (newBattleImage != nullptr) newBattleImage->setFillAmount(0);
  if (playBattle != nullptr) playBattle->setInteractable(false);
}

// Only asks the server to leave; the game is closed in LeaveResToLobbyThrow, once an answer
// carries the player's own id.
void UIManager::LeaveButton() {
  if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendLEAVEEvent());
}

void UIManager::LoadScene() {
  // Disabled first, so a second press cannot start the reset again; both resets leave the button
  // disabled too.
  if (playBattle != nullptr) playBattle->setInteractable(false);
  if (auto* device = tolvi::device::Device::current()) device->collectGarbage();
  if (auto* master = SocketMaster::Instance()) master->ResetSceneData();
}

// Exits at once by the same rule as LeaveResToLobbyThrow, without sending a leave event.
void UIManager::BackToLobby() {
  const SocketMaster* master = SocketMaster::Instance();
  exitGame(master == nullptr || master->isGameRunOnSDK);
}

}  // namespace Slicewave
