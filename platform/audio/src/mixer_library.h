#pragma once
// SDL_mixer, opened with the first real sound rather than with the executable: it brings some
// sixty libraries (FluidSynth, GLib, JACK, PulseAudio, codecs), which would cost every run, the
// headless ones that play silence too, their loading time and memory.

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "tolvi/audio/backend.h"

namespace tolvi::audio {

struct MixerLibrary {
  decltype(&::Mix_Init) init;
  decltype(&::Mix_OpenAudio) openAudio;
  decltype(&::Mix_CloseAudio) closeAudio;
  decltype(&::Mix_AllocateChannels) allocateChannels;
  decltype(&::Mix_QuerySpec) querySpec;
  decltype(&::Mix_LoadWAV_RW) loadWavRw;
  decltype(&::Mix_QuickLoad_RAW) quickLoadRaw;
  decltype(&::Mix_FreeChunk) freeChunk;
  decltype(&::Mix_PlayChannelTimed) playChannelTimed;
  decltype(&::Mix_HaltChannel) haltChannel;
  decltype(&::Mix_Volume) volume;
  decltype(&::Mix_Pause) pause;
  decltype(&::Mix_Resume) resume;
  decltype(&::Mix_Playing) playing;
  decltype(&::Mix_Paused) paused;
};

// The library, opened at the first call; null when it cannot be (`error` says why).
const MixerLibrary* mixerLibrary(std::string& error);

// The SDL_mixer backend over the library `open` gives at the first sound (mixerLibrary for the
// real one); without one it plays silence.
using MixerOpener = const MixerLibrary* (*)(std::string& error);
std::unique_ptr<AudioBackend> makeSdlMixerBackend(MixerOpener open);

}  // namespace tolvi::audio
