/*
 * Shows one player's seat and runs its two timed effects, the turn countdown and the flight of the
 * boot chips. build creates the parts once, and the setters then show, hide or fill them, checking
 * for null so that a view without parts does nothing. SetPlayerTurn starts a repeating Tick that
 * moves the ring, marker and number until the time runs out, SetPlayerTurnStop ends it or a status
 * label replaces it. CollectBootValueFromUSer chains tweens and ends in a delayed call that hides
 * the chips. Both effects rely on the operation names registered in onWake.
 */
#include "pool_rummy_user_data.h"

#include <cmath>

#include "pool_rummy_game_manager.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTickName = "TimerTick";
constexpr const char* kChipsDone = "ChipsGamObjectInActive";
constexpr std::size_t kNameRoom = 10;
const core::Color kGreen{0.2f, 0.85f, 0.4f, 1};
const core::Color kRed{0.95f, 0.25f, 0.25f, 1};

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

// Timed calls are started and cancelled by these names, so they have to be registered before a
// turn or a chip flight begins.
void PoolRummy_UserData::onWake() {
  registerOperation(kTickName, [this] { Tick(); });
  registerOperation(kChipsDone, [this] { ChipsGamObjectInActive(); });
}

void PoolRummy_UserData::build(TolviSDK::SceneArt& art) {
  core::Object* root = &object();
  playerProfilePic = TolviSDK::picture(art, "Avatar", root, "DefaultAvatar", {{0, 0}, {120, 120}});
  tolvi::gamenet::PictureLoaderSettings loading;
  loading.owner = "PoolRummy_UserData";
  loading.timeout = 20;
  loading.roundCrop = true;
  // The placeholder is taken from the picture just made, so the avatar image has to exist before
  // the loader is set up.
  loading.placeholder = playerProfilePic->sprite();
  loading.placeholderOnEmptyLink = true;
  loading.emptyLinkLog = "SetUserData ||GetTexture||  URL NOT FOUND   ";
  avatar = std::make_unique<tolvi::gamenet::PictureLoader>(loading);
  avatar->target = playerProfilePic;
  timer = TolviSDK::node("Timer", root, {{0, 0}, {140, 140}}, false);
  timerImage = TolviSDK::picture(art, "Ring", timer, "timerImage", {{0, 0}, {140, 140}}, kGreen);
  timerImage->setType(ui::Image::Type::Filled);
  timerImage->setFillMethod(ui::Image::FillMethod::Radial360);
  timerImage->setFillAmount(0);
  blurImage = TolviSDK::node("BlurImage", root, {{0, 0}, {120, 120}}, false);
  TolviSDK::picture(art, "Blur", blurImage, "", {{0, 0}, {120, 120}}, core::Color{0, 0, 0, 0.45f});
  // The marker sits on the ring's rim and turns with the ring's centre.
  greenDot = TolviSDK::node("GreenDot", timer, {{0, 0}, {140, 140}});
  TolviSDK::picture(art, "Marker", greenDot, "", {{0, 66}, {16, 16}}, core::Color{1, 1, 1, 1});
  timerText = TolviSDK::label(art, "TimerText", timer, "", {{0, 0}, {80, 60}}, {.size = 34, .bold = true});
  userNameObject = TolviSDK::node("UserName", root, {{0, -85}, {240, 44}});
  TolviSDK::picture(art, "Frame", userNameObject, "Panel", {{0, 0}, {240, 44}}, core::Color{0, 0, 0, 0.6f});
  dot = TolviSDK::picture(art, "Dot", userNameObject, "", {{-105, 0}, {14, 14}}, kGreen);
  playerUserName = TolviSDK::label(art, "Name", userNameObject, "", {{0, 0}, {230, 40}}, {.size = 26, .bold = true});
  userScore = TolviSDK::label(art, "Score", root, "", {{0, -125}, {200, 36}}, {.size = 24});
  dealer = TolviSDK::node("Dealer", root, {{55, 55}, {40, 40}}, false);
  TolviSDK::picture(art, "Mark", dealer, "", {{0, 0}, {40, 40}}, core::Color{0.95f, 0.8f, 0.2f, 1});
  TolviSDK::label(art, "D", dealer, "D", {{0, 0}, {40, 40}}, {.size = 26, .colour = core::Color{0, 0, 0, 1}, .bold = true});
  winnerAnimation = TolviSDK::node("WinnerAnimation", root, {{0, 0}, {200, 200}}, false);
  TolviSDK::picture(art, "Glow", winnerAnimation, "", {{0, 0}, {200, 200}}, core::Color{1, 0.85f, 0.2f, 0.5f});
  chipsToCut = TolviSDK::node("ChipsToCut", root, {{0, 0}, {60, 60}}, false);
  TolviSDK::picture(art, "Chips", chipsToCut, "", {{0, 0}, {60, 60}}, core::Color{0.9f, 0.75f, 0.15f, 1});
  userDropView = TolviSDK::node("UserDropView", root, {{0, 0}, {150, 50}}, false);
  TolviSDK::picture(art, "Back", userDropView, "Panel", {{0, 0}, {150, 50}}, core::Color{0.1f, 0.1f, 0.1f, 0.8f});
  userDropViewText = TolviSDK::label(art, "Text", userDropView, "", {{0, 0}, {140, 46}}, {.size = 26, .bold = true});
}

// The length is counted in bytes: a name of 10 stays whole, one of 11 becomes its first 10 and the
// dots.
std::string PoolRummy_UserData::ShortName(const std::string& name) {
  return name.size() > kNameRoom ? name.substr(0, kNameRoom) + "..." : name;
}

// Several server states share one label, and an unknown state is shown as it came.
// SetDeclairMassage compares the result with "LEFT", so changing that text here also changes when
// the name and avatar are cleared.
std::string PoolRummy_UserData::DeclairLabel(const std::string& msg) {
  if (msg == "WIN_ROUND" || msg == "WON") return "VALID";
  if (msg == "WRONG_DECLARED") return "INVALID";
  if (msg == "LOSS") return "DECLARED";
  if (msg == "DROP_TABLE_ROUND") return "DROP";
  if (msg == "QUIT" || msg == "WATCHING_LEAVE" || msg == "LEAVE" || msg == "LEFT") return "LEFT";
  return msg;
}

void PoolRummy_UserData::SetUserInformation(const std::string& profilePic, const std::string& userName, int seatIndex,
                                            int gameScore, const std::string& /*userState*/) {
  const auto* gm = PoolRummy_GameManager::instance();
  // Without a game manager the game counts as points rummy, so the score stays hidden.
  const bool points = gm == nullptr || gm->rummyType == "POINT_RUMMY";
  if (userScore != nullptr) {
    show(&userScore->object(), !points);
    if (!points) userScore->setText(std::to_string(gameScore) + " Pts", true);
  }
  if (playerUserName != nullptr) playerUserName->setText(ShortName(userName), true);
  // PoolRummy_TableSetting finds views by this index, so a view cannot be looked up by seat until
  // it is set.
  playerSeatIndex = seatIndex;
  if (avatar) avatar->load(profilePic);
}

void PoolRummy_UserData::SetPlayerDealer() { show(dealer, true); }

// turnTimer is the time left and totalTurnTime_ the full turn, both in seconds. The two flags are
// kept for Tick, which uses them to tell whether more time follows this turn.
void PoolRummy_UserData::SetPlayerTurn(int totalTurnTime_, int turnTimer, bool isSecondary, bool isRemainSecondary) {
  issdy = isSecondary;
  isrmnsdy = isRemainSecondary;
  show(timer, true);
  timerTexts = static_cast<float>(turnTimer);
  const core::Color colour = isSecondary ? kRed : kGreen;
  if (timerImage != nullptr) timerImage->setColor(colour);
  if (timerText != nullptr) timerText->setColor(colour);
  if (dot != nullptr) dot->setColor(colour);
  show(blurImage, true);
  show(greenDot, true);
  totalTime = totalTurnTime_;
  float fill = 0;
  // A turn joined late starts part filled: with 12 of 30 seconds left, fill is 1 - 12 / 30 = 0.6,
  // and each tick adds 0.01 / 30. When turnTimer is not below the total, or the total is not
  // positive, the ring starts empty and turnTimer itself is the full length.
  if (turnTimer < totalTime && totalTime > 0) {
    fill = 1 - static_cast<float>(turnTimer) / static_cast<float>(totalTime);
    turnTimr = totalTurnTime = static_cast<float>(totalTime);
  } else {
    turnTimr = totalTurnTime = static_cast<float>(turnTimer);
  }
  if (timerImage != nullptr) timerImage->setFillAmount(fill);
  // Cancelled first so that a turn starting during another one does not leave the earlier
  // repetition running.
  cancel(kTickName);
  callRepeating(kTickName, 0.1, kTick);
}

void PoolRummy_UserData::Tick() {
  if (greenDot != nullptr && timerImage != nullptr) {
    // The angle follows the fill of the previous tick, as the ring advances below: a fill of 0.25
    // turns the marker by -90 degrees.
    greenDot->transform().setLocalEulerAngles({180, 180, -360 * timerImage->fillAmount()});
  }
  // The check avoids a division by zero for a turn of no length, and the cap holds the ring at
  // full.
  if (timerImage != nullptr && totalTurnTime > 0) {
    timerImage->setFillAmount(std::min(1.0f, timerImage->fillAmount() + static_cast<float>(kTick) / totalTurnTime));
  }
  if (timerText != nullptr) {
    // Rounds up what is left, so 11.99 shows as 12 and 0.4 as 1; 0 appears only once the time is
    // below zero.
    timerText->setText(timerTexts < 0 ? "0" : std::to_string(static_cast<int>(std::floor(timerTexts)) + 1));
  }
  auto* gm = PoolRummy_GameManager::instance();
  // Holds during a secondary turn, or in a primary one with no secondary time remaining. The turn
  // must be the own player's and this view must show the own seat, or another player's countdown
  // would lock the hand. It repeats on every tick of the last second, so input switched on in
  // between is switched off again.
  if ((issdy || !isrmnsdy) && timerTexts <= 1 && gm != nullptr && gm->playerUniqueId == gm->userTurnId &&
      playerSeatIndex == gm->playerUniqueNo) {
    gm->table->SetDeckInput(false);
    gm->table->SetHandInput(false);
    gm->table->HideDiscardAndFinishButtons();
  }
  timerTexts -= static_cast<float>(kTick);
  turnTimr -= static_cast<float>(kTick);
  if (turnTimr <= 0) {
    cancel(kTickName);
    show(greenDot, false);
  }
}

void PoolRummy_UserData::SetPlayerTurnStop() {
  show(timer, false);
  show(blurImage, false);
  show(greenDot, false);
  // Emptied here so that the ring does not show an old fill when the timer is next made visible.
  if (timerImage != nullptr) timerImage->setFillAmount(0);
  if (timerText != nullptr) timerText->setText("");
  cancel(kTickName);
}

// The countdown is cancelled as well as hidden, or Tick would go on and could still lock the own
// hand.
void PoolRummy_UserData::SetDeclairMassage(const std::string& msg) {
  const std::string label = DeclairLabel(msg);
  show(greenDot, false);
  show(timer, false);
  cancel(kTickName);
  show(userDropView, true);
  if (userDropViewText != nullptr) userDropViewText->setText(label, true);
  if (label == "LEFT") {
    if (playerUserName != nullptr) playerUserName->setText("");
    if (avatar) avatar->clear();
  }
}

void PoolRummy_UserData::SetUserView() {
  show(userDropView, false);
  show(winnerAnimation, false);
}

void PoolRummy_UserData::HideMyPlayerUserName() {
  show(userNameObject, false);
  // With the name plate hidden, the chips start from beside the avatar instead of its centre.
  if (auto* rect = chipsToCut != nullptr ? chipsToCut->getComponent<ui::RectTransform>() : nullptr) {
    rect->setAnchoredPosition({105, 0});
  }
}

void PoolRummy_UserData::CollectBootValueFromUSer() {
  if (chipsToCut == nullptr) return;
  show(chipsToCut, true);
  // Without a pile the target is the view's own place, so the later steps still run.
  const core::Vec3 pile = chipsCollect != nullptr ? chipsCollect->transform().position() : transform().position();
  // The flight outlasts this call and the view may be destroyed meanwhile, so each callback checks
  // the reference before touching the chips.
  core::Ref<PoolRummy_UserData> self(this);
  tolvi::tween::move(chipsToCut->transform(), pile, kChipsFlight).onComplete([self] {
    if (!self || self->chipsToCut == nullptr) return;
    tolvi::tween::scale(self->chipsToCut->transform(), 1.2f, 0.1).onComplete([self] {
      if (!self || self->chipsToCut == nullptr) return;
      const auto* gm = PoolRummy_GameManager::instance();
      // The winner is read when the chips have landed and grown, about 1.6 s after the start, so a
      // result that arrives during the flight still counts.
      if (gm != nullptr && gm->win == 1) {
        tolvi::tween::move(self->chipsToCut->transform(), gm->winningPlayerPosition, kChipsFlight);
        self->callLater(kChipsDone, 0.5);
      } else {
        self->callLater(kChipsDone, 1.0);
      }
    });
  });
}

void PoolRummy_UserData::ChipsGamObjectInActive() {
  if (chipsToCut == nullptr) return;
  show(chipsToCut, false);
  // Running tweens are stopped before the position is set, or a move still in progress would pull
  // the chips away again. The scale tween starts after that, so it is not stopped with them, and
  // undoes the growth to 1.2.
  tolvi::tween::killTarget(chipsToCut);
  if (auto* rect = chipsToCut->getComponent<ui::RectTransform>()) rect->setAnchoredPosition({0, 0});
  tolvi::tween::scale(chipsToCut->transform(), 1.0f, 0.1);
}

// Name, score, avatar and seat index stay, and the status label and winner glow are left to
// SetUserView.
void PoolRummy_UserData::ResetView() {
  SetPlayerTurnStop();
  show(dealer, false);
  show(chipsToCut, false);
}

}  // namespace PoolRummy
