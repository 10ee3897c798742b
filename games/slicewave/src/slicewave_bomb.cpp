/*
 * Spins a thrown bomb and carries out the strike when a blade touches it. onTriggerEnter sorts
 * contacts by tag and lets a blade through to Strike only while the match runs and
 * BladeSpawn::isBlade is set. Strike stops the spawning and freezes the bomb at once, but leaves
 * the report and the destruction to timers. The report routine is started on the bomb itself, so
 * kDestroyAfter has to stay longer than kReportAfter.
 */
#include "slicewave_bomb.h"

#include <algorithm>

#include "slicewave_all_action.h"
#include "slicewave_all_tags.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/ui/text.h"

namespace Slicewave {

namespace core = tolvi::core;

void Bomb::onWake() { body_ = getComponent<tolvi::physics::RigidBody>(); }

void Bomb::onStart() {
  object().setTag(AllTags::Bomb);
  if (body_ == nullptr) body_ = getComponent<tolvi::physics::RigidBody>();
}

void Bomb::onFixedUpdate(double) {
  if (body_ != nullptr) body_->addTorque(kSpin);
}

void Bomb::onTriggerEnter(tolvi::physics::Collider& other) {
  if (other.object().compareTag(AllTags::DownCol)) {
    // A bomb that drops past the bottom only falls silent; nothing is reported.
    if (auto* fuse = getComponent<tolvi::audio::AudioSource>()) fuse->stop();
    return;
  }
  if (!other.object().compareTag(AllTags::Blade)) return;
  const UIManager* screens = UIManager::instance();
  const BladeSpawn* blades = BladeSpawn::instance();
  if ((screens != nullptr && screens->isWin) || blades == nullptr || !blades->isBlade) return;
  Strike(other.object());
}

void Bomb::Strike(core::Object& blade) {
  core::logInfo("Bomb || struck || " + object().name());
  if (auto* device = tolvi::device::Device::current()) device->vibrate();
  if (auto* screens = UIManager::instance(); screens != nullptr && screens->reasonTxt != nullptr) {
    screens->reasonTxt->setText("YOU STRUCK A BOMB");
  }
  startRoutine(SendStrike());
  Spawner::isSpawn = false;
  Spawner::hitBomb = &object();
  Spawner* spawner = Spawner::instance();
  if (spawner != nullptr) spawner->StopBladeSlice(false);
  AllAction::PlaySoundEvent()(SoundEffects::BombExplode);
  // The bomb stays in the scene for another 4.5 s, and without its collider no further blade
  // contact can strike it again.
  if (auto* collider = getComponent<tolvi::physics::SphereCollider>()) collider->setEnabled(false);
  blade.setActive(false);
  if (body_ != nullptr) body_->setFrozen(tolvi::physics::Freeze::All);
  if (spawner != nullptr) {
    startRoutine(spawner->SpawnTriangle(transform().position()));
    spawner->ActiveTempCol();
    auto& bombs = spawner->spawnedBombList;
    // The bomb is still alive here, so it is removed by address; references already gone are
    // dropped in the same pass.
    bombs.erase(std::remove_if(bombs.begin(), bombs.end(), [this](const auto& r) { return !r || r.get() == &object(); }),
                bombs.end());
  }
  core::destroy(&object(), kDestroyAfter);
}

core::Routine Bomb::SendStrike() {
  co_await core::wait::seconds(kReportAfter);
  // The sender is looked up after the wait, so without one at that moment no report goes out.
  if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendCutFruitData(myIndex));
}

}  // namespace Slicewave
