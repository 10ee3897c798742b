/*
 * Turns touches into blades and gathers the fruit they cut into reports. Each frame onUpdate walks
 * the touches and keeps a record per finger in `touches`, from Began to Ended. A contact comes in
 * through FruitCut, which adds the fruit to the open window; the fruit that opens a window also
 * starts FruitEventSender. That routine and window_ share ownership of the collection, so closing
 * the window only cuts it off from new fruit, while a raised generation_ makes the waiting routine
 * end without a report.
 */
#include "slicewave_blade_spawn.h"

#include <exception>

#include "slicewave_all_action.h"
#include "slicewave_blade_slice.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_sound_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/input.h"
#include "tolvi/ui/ui_system.h"

namespace Slicewave {

namespace core = tolvi::core;
using tolvi::ui::TouchPhase;

namespace {

// Lets cutFruitObjrct return a reference even while no window is open.
const std::vector<core::Ref<core::Object>> kNoCuts;

std::string millisecond() {
  const core::Engine* engine = core::Engine::currentOrNull();
  return std::to_string(engine != nullptr ? static_cast<long long>(engine->gameTime() * 1000) : 0);
}

// A screen point on the play plane.
core::Vec3 toWorld(core::Vec2 screen) {
  // Without a main camera the screen coordinates themselves serve as the world point.
  const tolvi::ui::Camera* camera = tolvi::ui::Camera::main();
  core::Vec3 at = camera != nullptr ? camera->screenToWorld(screen) : core::Vec3{screen.x, screen.y, 0};
  at.z = 0;
  return at;
}

}  // namespace

void BladeSpawn::onWake() {
  if (auto* ui = tolvi::ui::UiSystem::currentOrNull()) ui->input().setMultiTouchEnabled(false);
}

const std::vector<core::Ref<core::Object>>& BladeSpawn::cutFruitObjrct() const { return window_ ? *window_ : kNoCuts; }

// The pointer leads into `touches`, so it must not be kept past an emplace or erase.
TouchLocations* BladeSpawn::record(int finger) {
  for (TouchLocations& t : touches) {
    if (t.fingerID == finger) return &t;
  }
  return nullptr;
}

void BladeSpawn::onUpdate(const core::FrameTime& time) {
  const UIManager* screens = UIManager::instance();
  if (screens == nullptr || screens->isWin) return;
  const core::Object* gamePanel = screens->allGamePanels[0];
  if (gamePanel == nullptr || !gamePanel->activeInHierarchy()) return;
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr) return;
  const std::vector<tolvi::ui::Touch>& current = ui->input().touches();
  for (const tolvi::ui::Touch& touch : current) {
    const core::Vec3 at = toWorld(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began: {
        core::Object* blade = bladeTrailPrefab ? core::instantiate(bladeTrailPrefab, nullptr) : nullptr;
        if (blade == nullptr) {
          core::logWarning("BladeSpawn || no blade template");
          break;
        }
        // FruitCut finds the record of a blade by this name, so the two must stay in step.
        blade->setName("Touch " + std::to_string(touch.fingerId));
        if (auto* slice = blade->getComponent<BladeSlice>()) slice->StartSlicing(at);
        touches.emplace_back(touch.fingerId, blade);
        touches.back().startPos = at;
        break;
      }
      case TouchPhase::Moved: {
        // BladeDisable also shows or hides the first blade to match isBladeShow. A false result
        // ends the whole update, not just this touch.
        if (touches.empty() || !BladeDisable()) return;
        TouchLocations* t = record(touch.fingerId);
        if (t == nullptr) break;
        t->endPos = at;
        t->distance = core::Vec3::distance(t->startPos, at);
        if (t->distance >= kBladeSoundDistance) AllAction::PlaySoundEvent()(SoundEffects::Blade);
        // Moving startPos every time makes `distance` a single step, not the whole stroke: two
        // moves of 0.6 stay silent, one of 1.2 plays the sound.
        t->startPos = at;
        if (auto* slice = t->blade ? t->blade->getComponent<BladeSlice>() : nullptr) slice->ContinueSlicing(at, time.deltaGame);
        break;
      }
      case TouchPhase::Stationary: {
        if (touches.empty()) return;
        TouchLocations* t = record(touch.fingerId);
        if (auto* slice = t != nullptr && t->blade ? t->blade->getComponent<BladeSlice>() : nullptr) slice->SetColliders(false);
        break;
      }
      case TouchPhase::Ended: {
        if (touches.empty()) return;
        for (auto it = touches.begin(); it != touches.end(); ++it) {
          if (it->fingerID != touch.fingerId) continue;
          if (it->blade) core::destroy(it->blade.get(), kBladeLingerSeconds);
          // The record goes at once while the blade object lingers. The erase invalidates `it`, so
          // the loop has to break here.
          touches.erase(it);
          break;
        }
        break;
      }
      case TouchPhase::Canceled:
        break;
    }
  }
  if (current.empty()) DestroyBlade();
}

bool BladeSpawn::BladeDisable() {
  const UIManager* screens = UIManager::instance();
  const bool show = screens != nullptr && screens->isBladeShow;
  if (!touches.empty() && touches.front().blade) touches.front().blade->setActive(show);
  return show;
}

void BladeSpawn::DestroyBlade() {
  for (TouchLocations& t : touches) {
    if (t.blade) core::destroy(t.blade.get());
  }
  touches.clear();
}

void BladeSpawn::FruitCut(FruitController& fruit, BladeSlice& blade) {
  if (fruit.fruitCutSoundEffect) SoundMaster::PlayOnce(fruit.fruitCutSoundEffect);
  for (TouchLocations& t : touches) {
    if (t.blade && t.blade->name() == blade.object().name()) t.fruitNumbers.emplace_back(&fruit.object());
  }
  const bool opening = !window_;
  if (opening) window_ = std::make_shared<Collection>();
  window_->emplace_back(&fruit.object());
  core::logInfo("BladeSpawn || cut " + fruit.object().name() + " || in the window " + std::to_string(window_->size()) +
                " || Millisecond = " + millisecond());
  if (opening) {
    core::logInfo("isFruitCollectionOn IS ON || ");
    isFruitCollectionOn = true;
    // The routine takes its own share of the window and the generation of this moment, and
    // compares both with the members after its wait.
    windowRoutine = fruit.startRoutine(FruitEventSender(window_, generation_));
  }
  fruit.SliceFruit(blade.direction, blade.transform().position());
}

// With cuts at 0, 0.3 and 0.5 s, the first two go out together at about 0.4 s through
// ComboFruitSend; the third opens a new window and, if alone in it, goes through SendCutFruitData.
core::Routine BladeSpawn::FruitEventSender(std::shared_ptr<Collection> window, unsigned generation) {
  co_await core::wait::seconds(kWindowSeconds);
  // A reset since the window opened forgot it; a new scene's blades are not these.
  if (instance() != this || generation != generation_) co_return;
  // An exception is logged and control still reaches the closing step below, so a failed report
  // doesn't leave the window open.
  try {
    const UIManager* screens = UIManager::instance();
    if (screens != nullptr && screens->isWin) co_return;
    std::vector<int> indexes;
    for (const auto& ref : *window) {
      const auto* fruit = ref ? ref->getComponent<FruitController>() : nullptr;
      // Fruit destroyed during the wait is skipped; if none is left, nothing is sent but the
      // window still closes.
      if (fruit == nullptr) continue;
      indexes.push_back(fruit->myIndex);
      core::logInfo("BladeSpawn || FruitEventSender || " + ref->name());
    }
    SocketEventSender* sender = SocketEventSender::Inst();
    if (!indexes.empty() && sender != nullptr) {
      AllAction::DataSendToServer()(indexes.size() == 1 ? sender->SendCutFruitData(indexes.front())
                                                         : sender->ComboFruitSend(indexes));
    }
    if (!touches.empty()) {
      touches.front().fruitNumbers.clear();
      core::logInfo("LIST IS CLEAR || ===========>>>  FruitEventSender()");
    }
  } catch (const std::exception& e) {
    core::logError(std::string("<color=cyan> Exception ===> </color>") + e.what());
  }
  // After CloseWindow a later cut may have opened another window. Resetting without this
  // comparison would drop that window's fruit before its own report.
  if (window_ == window) {
    window_.reset();
    isFruitCollectionOn = false;
  }
}

void BladeSpawn::CloseWindow() {
  window_.reset();
  isFruitCollectionOn = false;
}

void BladeSpawn::ForgetCutWindows() {
  // This is the difference from CloseWindow: a routine started under generation 3 wakes to find 4
  // and ends before it sends.
  ++generation_;
  window_.reset();
  isFruitCollectionOn = false;
}

void BladeSpawn::ResetAllGame() {
  lifeUpdate = 0;
  DestroyBlade();
  // Bomb::onTriggerEnter ignores blades while this is false.
  isBlade = false;
  ForgetCutWindows();
}

}  // namespace Slicewave
