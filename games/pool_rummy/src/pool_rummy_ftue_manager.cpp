/*
 * Runs the tutorial: a popup slides in, then numbered steps type their text, point a hand at cards
 * or buttons and take over the table's buttons for a while. FTUEStart begins it, NextSTAPE moves
 * it on one step at a time, and V52KD_FTUELastFuntion ends it for a skip too. The helpers add
 * layers, receivers, tap targets and listeners to objects that belong to the table and keep a
 * reference to them, so that the end can take off just what was added. Meanwhile a watch stops the
 * game clock whenever the network is gone.
 */
#include "pool_rummy_ftue_manager.h"

#include <algorithm>

#include "pool_rummy_all_button_controller.h"
#include "pool_rummy_card_controler.h"
#include "pool_rummy_ftue_text.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_inter_net_handler.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_table.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_table_setting.h"
#include "pool_rummy_user_data.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

// The name under which onWake registers the refresh and SelectCard schedules it; both must use the
// same text.
constexpr const char* kSetDiscardAndFinishButton = "SetDiscardAndFinishButton";

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

void PoolRummy_FTUEManager::onWake() {
  // Delayed and repeated calls find their code by name, so the operations are registered on
  // waking, before any step can ask for them.
  registerOperation(kTextAnimetion, [this] { TextAnimetion(); });
  registerOperation(kSetDiscardAndFinishButton, [this] {
    if (auto* c = centre()) c->SetDiscardAndFinishButton();
  });
  // Step n sits at index n - 1. Each entry makes a new routine when it is called, so nothing of a
  // step runs until NextSTAPE reaches it.
  stapes = {[this] { startStep(STAPE1()); },  [this] { startStep(STAPE2()); },  [this] { startStep(STAPE3()); },
            [this] { startStep(STAPE4()); },  [this] { startStep(STAPE5()); },  [this] { startStep(STAPE6()); },
            [this] { startStep(STAPE7()); },  [this] { startStep(STAPE8()); },  [this] { startStep(STAPE9()); },
            [this] { startStep(STAPE10()); }, [this] { startStep(STAPE11()); }, [this] { startStep(STAPE12()); },
            [this] { startStep(STAPE13()); }, [this] { startStep(STAPE14()); }, [this] { startStep(STAPE15()); },
            [this] { startStep(STAPE16()); }, [this] { startStep(STAPE17()); }};
}

void PoolRummy_FTUEManager::onDestroy() {
  // A scene left mid-tutorial must not leave the next one on a stopped clock.
  if (!ended && STAPENo > 0) engine().setTimeScale(1);
}

void PoolRummy_FTUEManager::build(TolviSDK::SceneArt& art, const FTUESettings& values) {
  settings = values;
  core::Object* root = &object();
  fTUEBlurImg = TolviSDK::node("FTUEBlurImg", root, {{0, 0}, {1920, 1080}}, false);
  // The overlay dims but takes no touch: the buttons the steps point at lie under it.
  TolviSDK::backdrop(art, &TolviSDK::layer("Layer", fTUEBlurImg.get(), kOverlayOrder, false)->object(), "", 0.6f, false);
  fTUEPopupParent = TolviSDK::node("FTUEPopupParent", root, {{0, 0}, {1920, 1080}}, false);
  core::Object* popupLayer = &TolviSDK::layer("Layer", fTUEPopupParent.get(), kPopupOrder, true)->object();
  core::Object* popup = TolviSDK::node("FTUEPopup", popupLayer, {{settings.oLdPosX, settings.oLdPosY}, {760, 200}});
  fTUEPopup = popup->getComponent<ui::RectTransform>();
  TolviSDK::picture(art, "Box", popup, "Panel", {{0, 0}, {760, 200}}, core::Color{0.1f, 0.25f, 0.2f, 0.95f});
  fTUEPopupText = TolviSDK::label(art, "FTUEPopupText", popup, "", {{0, 0}, {700, 170}}, {.size = 34, .bold = true});
  heart = &TolviSDK::picture(art, "Heart", popup, "Heart", {{-350, 70}, {44, 44}}, core::Color{0.9f, 0.15f, 0.2f, 1})->object();
  heart->setActive(false);
  core::Object* skipHolder = &TolviSDK::layer("SkipLayer", root, kPopupOrder, true)->object();
  skipButton = TolviSDK::button(art, "SkipButton", skipHolder, "Button", {{820, 420}, {200, 80}}, "SKIP", {.size = 32, .bold = true});
  if (auto* image = skipButton->object().getComponent<ui::Image>()) image->setColor(core::Color{0.1f, 0.35f, 0.28f, 1});
  skipButton->object().setActive(false);
  // The handler tests this reference before the call, so a click that comes after the manager is
  // gone does nothing.
  core::Ref<PoolRummy_FTUEManager> self(this);
  skipButton->onClick().addSceneHandler("ClickOnSkipButton", [self] {
    if (self) self->ClickOnSkipButton();
  });
  // Both factories below keep this plain pointer, so the art must live as long as they can be
  // called.
  TolviSDK::SceneArt* pictures = &art;
  handPreFeb = [pictures](core::Object* parent) {
    core::Object* pointer = TolviSDK::node("Hand", parent, {{0, 0}, {90, 110}});
    TolviSDK::picture(*pictures, "Picture", pointer, "Hand", {{0, 0}, {90, 110}}, core::Color{1, 0.9f, 0.75f, 1});
    return pointer;
  };
  greenGlowPreFeb = [pictures](core::Object* parent) {
    return &TolviSDK::picture(*pictures, "GreenGlow", parent, "Glow", {{0, 0}, {100, 100}}, core::Color{0.3f, 1, 0.4f, 1})
                ->object();
  };
}

PoolRummy_CardControler* PoolRummy_FTUEManager::cards() const { return PoolRummy_CardControler::Inst(); }
PoolRummy_TableContoller* PoolRummy_FTUEManager::centre() const { return PoolRummy_TableContoller::Inst(); }
PoolRummy_AllButtonController* PoolRummy_FTUEManager::buttons() const { return PoolRummy_AllButtonController::Inst(); }
PoolRummy_GameManager* PoolRummy_FTUEManager::gm() const { return PoolRummy_GameManager::instance(); }

// ---- start, steps, text ----

void PoolRummy_FTUEManager::FTUEStart() {
  // Starts only from step 0 and not after the end, so a late call cannot run the tutorial again.
  if (STAPENo != 0 || ended) return;
  tolvi::core::logInfo("<color=Green> V52KD_FTUE is Start </color>");
  InterNetCheckCoroutine = startRoutine(InterNetCheck());
  if (table != nullptr) {
    table->SetLoader(false);
    table->SetSelectPlayerPanel(false);
  }
  show(fTUEBlurImg.get(), true);
  if (fTUEPopup) fTUEPopup->setAnchoredPosition({settings.oLdPosX, settings.oLdPosY});
  // The hand's two layers and its touch receiver, lifted and lowered by the steps.
  if (auto* c = cards()) {
    // The labels rest one order above the cards, 4 against 3. The hand's receiver is added by
    // itself and kept, because the end removes it through its own reference.
    if (c->my13CardHolder) {
      my13CardCanvas = Layer(c->my13CardHolder.get(), 3);
      myCardGraphicRaycaster = c->my13CardHolder->addComponent<ui::TouchReceiver>();
    }
    if (c->groupTypeGamobjectHolder) my13CardGroupCanvas = Layer(c->groupTypeGamobjectHolder.get(), 4);
  }
  if (auto* c = centre()) {
    // A null result from Layer leaves the reference empty, and the end then skips it.
    if (c->descardedCardObject) opendiscardedCardCanvas = Layer(c->descardedCardObject.get(), 13, true);
    if (c->opendiscardedCardButton) lastDealPopUpCanvasOut = Layer(&c->opendiscardedCardButton->object(), 13, true);
  }
  fTUEPopupMove();
  if (skipButton) skipButton->object().setActive(true);
}

void PoolRummy_FTUEManager::fTUEPopupMove() {
  show(fTUEPopupParent.get(), true);
  if (!fTUEPopup) {
    // Without a popup there is no slide whose end could start the first step, so it starts here.
    NextSTAPE();
    return;
  }
  // The slide is kept so that a skip can kill it; otherwise its completion would start a step
  // after the tutorial has ended.
  popupMove_ = ui::tweenAnchoredPosition(*fTUEPopup, {settings.movePosX, settings.movePosY}, settings.moveDuration)
                   .onComplete([this] { NextSTAPE(); });
}

// Stops the running step before the next begins, so two steps do not work on the table at once.
void PoolRummy_FTUEManager::startStep(core::Routine routine) {
  stopRoutine(step_);
  step_ = startRoutine(std::move(routine));
}

// Typing is stopped and the letter count cleared before the step starts, since the step may begin
// its own text. From step 2 the number becomes 3 and `stapes[2]` runs. Past the last entry the
// number still rises but nothing starts.
void PoolRummy_FTUEManager::NextSTAPE() {
  StopText();
  ++STAPENo;
  charIndex = 0;
  tolvi::core::logInfo("NextSTAPE || STAPENo => " + std::to_string(STAPENo) + " || charIndex => " +
                       std::to_string(charIndex));
  if (STAPENo < 1 || STAPENo > static_cast<int>(stapes.size())) return;
  if (const auto& routine = stapes[static_cast<std::size_t>(STAPENo - 1)]) routine();
}

void PoolRummy_FTUEManager::typeStep(int step) {
  const FTUESettings::StepText text = settings.stepText(step);
  SetText(text.msg, text.duration);
}

// Replaces any text still being typed. The first letter comes after half a second, and `duration`
// is the time between letters, not the length of the whole text.
void PoolRummy_FTUEManager::SetText(const std::string& _msg, float duration) {
  StopText();
  textToWrite = _msg;
  tolvi::core::logInfo(" textToWrite.Length || " + std::to_string(tolvi::core::utf16Length(textToWrite)));
  if (textToWrite.empty()) {
    // Nothing to type: complete now rather than never.
    if (fTUEPopupText != nullptr) fTUEPopupText->setText("");
    if (heart != nullptr) heart->setActive(false);
    textComplete();
    return;
  }
  callRepeating(kTextAnimetion, 0.5, duration);
}

// Shows one more UTF-16 unit at each call, the same unit the length is measured in. A text of four
// plain letters is complete at the fourth call.
void PoolRummy_FTUEManager::TextAnimetion() {
  ++charIndex;
  const FTUEShownText shown = FTUETypedText(textToWrite, static_cast<std::size_t>(charIndex));
  if (fTUEPopupText != nullptr) fTUEPopupText->setText(shown.text);
  if (heart != nullptr) heart->setActive(shown.heart);
  if (static_cast<std::size_t>(charIndex) >= tolvi::core::utf16Length(textToWrite)) {
    // The repeat is cancelled before completion is reported: completing can start the next step,
    // and cancelling afterwards could stop that step's text.
    StopText();
    textComplete();
  }
}

void PoolRummy_FTUEManager::StopText() { cancel(kTextAnimetion); }

void PoolRummy_FTUEManager::textComplete() {
  // Only the first step moves on when its text is complete; for the others nothing happens here.
  if (STAPENo == 1) NextSTAPE();
}

// ---- pointers ----

void PoolRummy_FTUEManager::ButtonhandPos() {
  // This pose and the one for cards stay in force until the other is chosen, so choose one before
  // making or moving a pointer.
  pose_ = Pose{-10, 100, 0};
  cardPose_ = false;
}

void PoolRummy_FTUEManager::CardhandPos() {
  pose_ = Pose{0, 135, -5};
  cardPose_ = true;
}

void PoolRummy_FTUEManager::handGenerator(core::Object* parant) {
  if (parant == nullptr) return;
  // Without a factory a bare object stands in; it gets a RectTransform below because the pose is
  // set on one.
  core::Object* pointer = handPreFeb ? handPreFeb(parant) : core::Object::create("Hand", parant);
  if (pointer->getComponent<ui::RectTransform>() == nullptr) pointer->addComponent<ui::RectTransform>();
  pointer->getComponent<ui::RectTransform>()->setAnchoredPosition({pose_.x, pose_.y});
  if (cardPose_) pointer->transform().setLocalEulerAngles({0, 0, pose_.turn});
  // A pointer's place in this list is the index that handMove and handHide take.
  hand.emplace_back(pointer);
  handAnimetion(pointer);
}

void PoolRummy_FTUEManager::handMove(core::Object* parant, int index) {
  if (parant == nullptr || index < 0 || index >= static_cast<int>(hand.size())) return;
  core::Object* pointer = hand[static_cast<std::size_t>(index)].get();
  if (pointer == nullptr) return;
  // The old punch is stopped first, or it would go on pulling the pointer around its former
  // position under the new parent.
  tween::killTarget(pointer->transform());
  pointer->setParent(parant, true);
  // Only the position is taken from the pose here; the turn is set when the pointer is made.
  if (auto* rect = pointer->getComponent<ui::RectTransform>()) rect->setAnchoredPosition({pose_.x, pose_.y});
  pointer->setActive(true);
  handAnimetion(pointer);
}

// The pointer is hidden and not destroyed, so its index stays valid and handMove can show it again
// elsewhere.
void PoolRummy_FTUEManager::handHide(int index) {
  if (index < 0 || index >= static_cast<int>(hand.size())) return;
  if (core::Object* pointer = hand[static_cast<std::size_t>(index)].get()) {
    tween::killTarget(pointer->transform());
    pointer->setActive(false);
  }
}

void PoolRummy_FTUEManager::handAnimetion(core::Object* handObject) {
  // The punch restarts from the pose each time it ends, until the pointer is stopped or removed.
  tween::punchPosition(handObject->transform(),
                       {settings.handPunchPosX, settings.handPunchPosY, settings.handPunchPosZ},
                       settings.handAnimetionDuration, settings.handVibrato, static_cast<float>(settings.handElasticity))
      .setLoops(-1, tween::LoopType::Restart);
}

// ---- glow ----

void PoolRummy_FTUEManager::GlowGenerator(int i) {
  // Lifts one group of the hand and puts a glow behind it: the label goes to order 13, its cards
  // to 12 and the glow to 11.
  auto* c = cards();
  if (c == nullptr || i < 0 || !c->my13CardHolder) return;
  const auto index = static_cast<std::size_t>(i);
  tolvi::core::logInfo("GlowGenerator  || => " + std::to_string(i));
  if (index < c->groupTypeList.size() && c->groupTypeList[index].object) {
    myGroupCanvas.emplace_back(Layer(c->groupTypeList[index].object.get(), 13));
  }
  if (index < c->GroupLists.size()) {
    for (const auto& card : c->GroupLists[index].group) {
      if (!card) continue;
      tolvi::core::logInfo("GlowGenerator => " + card->object().name());
      myCardCanvas.emplace_back(Layer(&card->object(), 12));
    }
  }
  // Positions and widths are separate lists from the labels and cards, so each is checked by
  // itself. Layers added above stay until DestroymyCardCanvas takes them off.
  if (index >= c->groupTypePos.size() || index >= c->groupTypeWidth.size()) {
    core::logError("PoolRummy_FTUEManager || GlowGenerator || the hand has no group " + std::to_string(i));
    return;
  }
  core::Object* glow = greenGlowPreFeb ? greenGlowPreFeb(c->my13CardHolder.get())
                                       : core::Object::create("GreenGlow", c->my13CardHolder.get());
  // The glow becomes the hand holder's first child, so every card's sibling index is one higher
  // while it stands. Code that reads the hand by child order must take this into account.
  glow->setSiblingIndex(0);
  auto* rect = glow->getComponent<ui::RectTransform>();
  if (rect == nullptr) rect = glow->addComponent<ui::RectTransform>();
  const float scale = gm() != nullptr ? gm()->cardScale : 1.0f;
  rect->setAnchoredPosition({c->groupTypePos[index], 0});
  // The glow is 105 larger than the group both ways: a group 300 wide at card scale 1 gets one of
  // 405 by 280.
  rect->setSizeDelta({c->groupTypeWidth[index] + 105, scale * 175 + 105});
  // This layer's reference is not kept, because it goes away together with the glow.
  Layer(glow, 11);
  _glowRectTransform.emplace_back(glow);
  if (auto* image = glow->getComponent<ui::Image>()) {
    core::Color faded = image->color();
    faded.a = 0.5f;
    // Fades to half and back without end, so the tween is kept for DestroyGlow to kill.
    glowTweens_.push_back(ui::tweenColor(*image, faded, 1).setLoops(-1, tween::LoopType::Yoyo));
  }
}

void PoolRummy_FTUEManager::DestroyGlow() {
  // The endless fades are killed before their pictures are destroyed, so no tween is left working
  // on a removed picture.
  for (auto& t : glowTweens_) t.kill();
  glowTweens_.clear();
  for (auto& glow : _glowRectTransform) {
    if (glow) core::destroy(glow.get());
  }
  _glowRectTransform.clear();
}

// Takes off the layers GlowGenerator put on cards and labels; the cards and labels themselves
// stay.
void PoolRummy_FTUEManager::DestroymyCardCanvas() {
  for (auto& layer : myCardCanvas) RemoveLayer(layer);
  for (auto& layer : myGroupCanvas) RemoveLayer(layer);
  myCardCanvas.clear();
  myGroupCanvas.clear();
}

// ---- layers, tap targets, buttons ----

ui::Canvas* PoolRummy_FTUEManager::Layer(core::Object* object, int order, bool touchable) {
  // Null comes back both for a missing object and for one that already has a layer. Callers keep
  // the result in a reference and test it before use.
  if (object == nullptr) return nullptr;
  if (object->getComponent<ui::Canvas>() != nullptr) {
    // A layer of the scene's own stays the scene's: the tutorial neither reorders nor removes it.
    core::logWarning("PoolRummy_FTUEManager || " + object->name() + " has a layer of its own already");
    return nullptr;
  }
  auto* layer = object->addComponent<ui::Canvas>();
  layer->setOverrideSorting(true);
  layer->setSortingOrder(order);
  if (touchable && object->getComponent<ui::TouchReceiver>() == nullptr) object->addComponent<ui::TouchReceiver>();
  return layer;
}

// Removes the touch receiver along with the layer and empties the reference, so a second call does
// nothing.
void PoolRummy_FTUEManager::RemoveLayer(core::Ref<ui::Canvas>& layer) {
  if (layer) {
    if (auto* receiver = layer->object().getComponent<ui::TouchReceiver>()) core::destroy(receiver);
    core::destroy(layer.get());
  }
  layer = core::Ref<ui::Canvas>();
}

void PoolRummy_FTUEManager::SetHandLayers(bool lifted) {
  // Both orders rise together, from 3 and 4 to 11 and 12, so the labels stay above the cards in
  // either state.
  if (my13CardCanvas) my13CardCanvas->setSortingOrder(lifted ? 11 : 3);
  if (my13CardGroupCanvas) my13CardGroupCanvas->setSortingOrder(lifted ? 12 : 4);
}

// The seat keeps one order above its score, lifted or not.
void PoolRummy_FTUEManager::LiftOwnSeat(bool lifted) {
  if (playerCanvas) playerCanvas->setSortingOrder(lifted ? 12 : 4);
  if (PlayerScoreCanvas) PlayerScoreCanvas->setSortingOrder(lifted ? 11 : 3);
}

ui::Button* PoolRummy_FTUEManager::TapTarget(core::Object* object, void (PoolRummy_FTUEManager::*handler)()) {
  if (object == nullptr) return nullptr;
  auto* target = object->addComponent<ui::Button>();
  // A holder without a picture of its own gets a clear one to be tapped on.
  if (object->getComponent<ui::Image>() == nullptr) {
    auto* surface = object->addComponent<ui::Image>();
    surface->setColor(core::Color{1, 1, 1, 0});
    surface->setTouchTarget(true);
    // Remembered so that RemoveTapTarget can tell a picture made here from one the object already
    // had.
    tapSurfaces_.emplace_back(surface);
  }
  core::Ref<PoolRummy_FTUEManager> self(this);
  target->onClick().addListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
  return target;
}

void PoolRummy_FTUEManager::RemoveTapTarget(core::Ref<ui::Button>& target) {
  if (target) {
    target->onClick().removeAllListeners();
    if (auto* image = target->object().getComponent<ui::Image>()) {
      // Only a picture made by TapTarget is destroyed; one that belongs to the object stays on it.
      const auto made = std::find_if(tapSurfaces_.begin(), tapSurfaces_.end(), [image](const auto& s) { return s.get() == image; });
      if (made != tapSurfaces_.end()) {
        core::destroy(image);
        tapSurfaces_.erase(made);
      }
    }
    core::destroy(target.get());
  }
  target = core::Ref<ui::Button>();
}

void PoolRummy_FTUEManager::RemoveReceiver(core::Ref<ui::TouchReceiver>& receiver) {
  if (receiver) core::destroy(receiver.get());
  receiver = core::Ref<ui::TouchReceiver>();
}

// Scene handler 0 is the game's own response to the button. It is switched off rather than
// removed, so it can be switched on again, and listeners added by the tutorial are not affected.
void PoolRummy_FTUEManager::GameHandler(ui::Button* button, bool on) {
  if (button != nullptr && button->onClick().sceneHandlerCount() > 0) button->onClick().setSceneHandlerEnabled(0, on);
}

// False also for a null button or one without a scene handler, as there is nothing to mute.
bool PoolRummy_FTUEManager::HandlerMuted(ui::Button* button) {
  return button != nullptr && button->onClick().sceneHandlerCount() > 0 && !button->onClick().sceneHandlerEnabled(0);
}

// Makes a table button answer to the tutorial instead of the game. With `enable` false the
// button's interactable state is left as it was.
void PoolRummy_FTUEManager::TakeOver(TakenButton& taken, ui::Button* button, void (PoolRummy_FTUEManager::*handler)(),
                                     bool enable) {
  if (button == nullptr) return;
  // Must come before `taken.button` is replaced, because it takes the earlier listener off the
  // button stored there. It also keeps repeated calls from adding up listeners.
  RemoveListener(taken);
  GameHandler(button, false);
  core::Ref<PoolRummy_FTUEManager> self(this);
  taken.button = button;
  taken.listener = button->onClick().addListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
  taken.taken = true;
  if (enable) button->setInteractable(true);
}

// Takes off the tutorial's listener only; the game's handler stays muted until GameHandler turns
// it on.
void PoolRummy_FTUEManager::RemoveListener(TakenButton& taken) {
  if (taken.taken && taken.button) taken.button->onClick().removeListener(taken.listener);
  taken.taken = false;
}

// Selects a card for a step without a click. It rises to 10 only, between the card view's limits
// of 1 and 22, so a click there would neither raise nor lower it.
void PoolRummy_FTUEManager::SelectCard(core::Object* card) {
  auto* m = gm();
  if (card == nullptr || m == nullptr) return;
  m->clickCard = card;
  if (auto* rect = card->getComponent<ui::RectTransform>()) ui::tweenAnchoredY(*rect, 10, 0.1);
  m->selectCardCount += 1;
  m->clickCardList.emplace_back(card);
  callLater(kSetDiscardAndFinishButton, 0.1);
}

// ---- network watch ----

core::Routine PoolRummy_FTUEManager::InterNetCheck() {
  // Checks once a second until the tutorial ends or the connection's `isFTUEStart` is off. That
  // flag must therefore be set by the first pass, or the watch stops at once.
  bool first = true;
  for (;;) {
    auto* connection = PoolRummy_SocketConnection::instance();
    if (connection == nullptr || !connection->isFTUEStart || ended) co_return;
    if (!first) core::logError("start");
    first = false;
    const bool network = PoolRummy_InterNetHandler::IsInternetAvailable();
    engine().setTimeScale(network ? 1 : 0);
    if (table != nullptr) table->SetInternetGonePanel(!network);
    // Real time is needed here: with the game clock at 0 a wait in game time would not end, and
    // the returning network would go unnoticed.
    co_await core::wait::realSeconds(1);
  }
}

void PoolRummy_FTUEManager::InterNetCheckStopCorotin() { stopRoutine(InterNetCheckCoroutine); }

// ---- skip and end ----

void PoolRummy_FTUEManager::ClickOnSkipButton() {
  if (skipButton) skipButton->object().setActive(false);
  V52KD_FTUELastFuntion();
}

// First stops everything that could still start a step, then removes what the tutorial added and
// hands the table back. It can be called at any step: references that no step has filled are
// empty, and the removal helpers skip them. `ended` makes a second call do nothing.
void PoolRummy_FTUEManager::V52KD_FTUELastFuntion() {
  if (ended) return;
  ended = true;
  popupMove_.kill();
  stopRoutine(step_);
  InterNetCheckStopCorotin();
  StopText();
  // Also drops a button refresh that SelectCard may have scheduled.
  cancelAll();
  // The watch may have stopped the game clock; everything after the tutorial runs on it.
  engine().setTimeScale(1);
  if (skipButton) skipButton->object().setActive(false);
  auto* connection = PoolRummy_SocketConnection::instance();
  if (connection != nullptr) {
    connection->isFTUEStart = true;
    connection->needToShowFTUE = false;
  }
  if (fTUEPopup) {
    // Any tween left on the popup is stopped first, or it could move the popup away from the start
    // position set next.
    tween::killTarget(fTUEPopup.get());
    fTUEPopup->setAnchoredPosition({settings.oLdPosX, settings.oLdPosY});
  }
  show(fTUEPopupParent.get(), false);
  auto* c = centre();
  if (c != nullptr && c->opendiscardedCardButton) c->opendiscardedCardButton->setInteractable(true);
  RemoveReceiver(PlayerScoreGraphicRaycaster);
  RemoveLayer(playerCanvas);
  RemoveLayer(PlayerScoreCanvas);
  RemoveReceiver(myCardGraphicRaycaster);
  RemoveLayer(my13CardCanvas);
  RemoveLayer(my13CardGroupCanvas);
  for (auto& pointer : hand) {
    if (pointer) {
      // The pointer's punch loops without end, so it is killed before the pointer is destroyed.
      tween::killTarget(pointer->transform());
      core::destroy(pointer.get());
    }
  }
  hand.clear();
  RemoveReceiver(openDeckGraphicRaycaster);
  RemoveLayer(openDeckCanvas);
  RemoveTapTarget(openDeckButton);
  RemoveLayer(fakeCardCanvas);
  RemoveLayer(enemyPlayerCanvas);
  RemoveLayer(enemyPlayerDealerCanvas);
  RemoveLayer(card10Canvas);
  RemoveTapTarget(heart10Button);
  RemoveReceiver(heart10GraphicRaycaster);
  RemoveTapTarget(heart4Button);
  RemoveReceiver(heart4GraphicRaycaster);
  DestroymyCardCanvas();
  if (c != nullptr) {
    for (ui::Button* button : {c->descardButton.get(), c->sortButton.get(), c->finishButton.get()}) {
      // Giving a button back takes two steps: the game's handler is switched on here and the
      // tutorial's listener is removed after the loop. Without the second, one click would be
      // answered by both.
      GameHandler(button, true);
      if (button != nullptr) button->setInteractable(true);
    }
    RemoveListener(discard_);
    RemoveListener(sort_);
    RemoveListener(finish_);
    RemoveListener(declare_);
    if (c->declairButton) {
      GameHandler(c->declairButton.get(), true);
      c->declairButton->setInteractable(true);
      // The declare button gets its handler back like the others but is left hidden.
      c->declairButton->object().setActive(false);
    }
  }
  DestroyGlow();
  RemoveLayer(lastDealPopUpCanvasOut);
  RemoveLayer(opendiscardedCardCanvas);
  if (auto* h = cards()) h->SetHandInput(true);
  RemoveTapTarget(closeDeckButton);
  show(fTUEBlurImg.get(), false);
  // The connection check comes last, when the tutorial's layers, listeners and tap targets have
  // been removed and the clock runs again.
  if (connection != nullptr) {
    connection->ConnectingMsg(true);
    if (table != nullptr) table->SetLoaderText(true);
    connection->CheckConnection();
  }
}

}  // namespace PoolRummy
