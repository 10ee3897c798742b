#pragma once
// The audio system of the run: the backend every source plays through. One is live at a time
// (`AudioSystem::current()`); without one, sources stay silent and record nothing.

#include <memory>

#include "tolvi/audio/backend.h"

namespace tolvi::audio {

class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* current();

  AudioBackend& backend() { return *backend_; }
  // The audio recorder of the test hooks.
  AudioRecorder& recorder() { return backend_->recorder(); }

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace tolvi::audio
