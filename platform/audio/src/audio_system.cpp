/*
 * Tracks the current audio system in one global pointer, set on construction and cleared on
 * destruction.
 */
#include "tolvi/audio/audio_system.h"

#include "tolvi/core/log.h"

namespace tolvi::audio {
namespace {
AudioSystem* gCurrent = nullptr;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = makeSilentBackend();
  if (gCurrent != nullptr) core::logWarning("Audio || a second audio system replaces the current one");
  gCurrent = this;
}

AudioSystem::~AudioSystem() {
  // A replaced system must not clear the pointer of its successor.
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::current() { return gCurrent; }

}  // namespace tolvi::audio
