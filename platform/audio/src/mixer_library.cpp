/*
 * Binds the SDL_mixer functions by name into a table of pointers that lasts for the process.
 */
#include "mixer_library.h"

#include "tolvi/core/shared_library.h"

namespace tolvi::audio {

const MixerLibrary* mixerLibrary(std::string& error) {
  static core::SharedLibrary library({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  static MixerLibrary mixer{};
  // As a static it is computed once, so a failure is final and later calls do not try again. The
  // chain stops at the first function that cannot be bound, and a partly filled table is never
  // returned.
  static const bool bound =
      library.bind(mixer.init, "Mix_Init") && library.bind(mixer.openAudio, "Mix_OpenAudio") &&
      library.bind(mixer.closeAudio, "Mix_CloseAudio") && library.bind(mixer.allocateChannels, "Mix_AllocateChannels") &&
      library.bind(mixer.querySpec, "Mix_QuerySpec") && library.bind(mixer.loadWavRw, "Mix_LoadWAV_RW") &&
      library.bind(mixer.quickLoadRaw, "Mix_QuickLoad_RAW") && library.bind(mixer.freeChunk, "Mix_FreeChunk") &&
      library.bind(mixer.playChannelTimed, "Mix_PlayChannelTimed") &&
      library.bind(mixer.haltChannel, "Mix_HaltChannel") && library.bind(mixer.volume, "Mix_Volume") &&
      library.bind(mixer.pause, "Mix_Pause") && library.bind(mixer.resume, "Mix_Resume") &&
      library.bind(mixer.playing, "Mix_Playing") && library.bind(mixer.paused, "Mix_Paused");
  if (bound) return &mixer;
  error = library.error();
  return nullptr;
}

}  // namespace tolvi::audio
