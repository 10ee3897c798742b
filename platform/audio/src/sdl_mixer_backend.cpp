/*
 * Plays clips on SDL_mixer channels and gives callers voice numbers that are not reused, because a
 * channel is taken again once its sound ends. The first play() of a clip opens the library and the
 * device; if either fails, the backend stays silent and the contained SilentBackend keeps the time
 * of the voices. Decoded chunks are cached by clip and pitch, and channelOf() checks that a voice
 * still owns its channel before that channel is touched.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "mixer_library.h"
#include "silent_backend.h"
#include "tolvi/audio/backend.h"
#include "tolvi/core/log.h"

namespace tolvi::audio {
namespace {

// Both the number of channels asked of the mixer and the size of `owners_`, which is indexed by
// channel.
constexpr int kChannels = 32;

class SdlMixerBackend final : public AudioBackend {
 public:
  explicit SdlMixerBackend(MixerOpener library) : library_(library), silent_(std::function<double()>{}) {}
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // Before the first sound this reads "sdl_mixer", as nothing has been tried yet.
  std::string_view name() const override { return state_ == State::Silent ? "silent" : "sdl_mixer"; }
  Voice play(const std::shared_ptr<const AudioClip>& clip, const SoundSettings& settings) override;
  void stop(Voice voice) override;
  void setPaused(Voice voice, bool paused) override;
  void apply(Voice voice, const SoundSettings& settings) override;
  bool playing(Voice voice) const override;

 private:
  // Closed turns into Open or Silent at the first sound, and neither is left again.
  enum class State { Closed, Open, Silent };
  struct Decoded {
    // Weak, so that the cache does not keep a clip alive; an expired one marks the entry for
    // removal.
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> samples;  // owned samples of a resampled chunk
  };
  using Key = std::pair<std::uint64_t, int>;  // clip id, pitch in hundredths

  bool open();
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  Mix_Chunk* decode(const AudioClip& clip);
  Mix_Chunk* resample(const Mix_Chunk& base, float pitch, std::vector<Uint8>& out) const;
  int channelOf(Voice voice) const;
  void release(Decoded& d);

  State state_ = State::Closed;
  MixerOpener library_;
  const MixerLibrary* mix_ = nullptr;  // while open
  SilentBackend silent_;
  int deviceChannels_ = 2;
  Uint16 deviceFormat_ = AUDIO_S16SYS;
  std::map<Key, Decoded> decoded_;
  std::unordered_map<Voice, int> channels_;  // voice -> channel
  // Holds the last voice started on each channel and is not cleared when the sound ends.
  std::vector<Voice> owners_ = std::vector<Voice>(kChannels, 0);  // channel -> voice
  Voice next_ = 1;
};

SdlMixerBackend::~SdlMixerBackend() {
  if (state_ != State::Open) return;
  // Playback stops before the chunks are freed, and they are freed while the mixer is still open.
  mix_->haltChannel(-1);
  for (auto& [key, d] : decoded_) release(d);
  mix_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::open() {
  if (state_ == State::Open) return true;
  if (state_ == State::Silent) return false;
  std::string missing;
  mix_ = library_(missing);
  if (mix_ == nullptr) {
    core::logWarning("Audio || no SDL_mixer, sound is off || " + missing);
    state_ = State::Silent;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      mix_->openAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
    core::logWarning(std::string("Audio || no audio device, sound is off || ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Silent;
    return false;
  }
  mix_->init(MIX_INIT_OGG);
  mix_->allocateChannels(kChannels);
  int frequency = 0;
  // The device may open with other values than those asked for, and resample() depends on the real
  // format and channel count.
  mix_->querySpec(&frequency, &deviceFormat_, &deviceChannels_);
  state_ = State::Open;
  return true;
}

void SdlMixerBackend::release(Decoded& d) {
  if (d.chunk != nullptr) mix_->freeChunk(d.chunk);  // halts the channels playing it
  d.chunk = nullptr;
}

Mix_Chunk* SdlMixerBackend::decode(const AudioClip& clip) {
  const auto& bytes = clip.bytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the mixer close `rw` itself. Despite its name the function also decodes OGG, and
  // it converts the samples to the device format.
  Mix_Chunk* chunk = rw != nullptr ? mix_->loadWavRw(rw, 1) : nullptr;
  if (chunk == nullptr) {
    core::logError("Audio || clip " + clip.name() + " could not be decoded || " + SDL_GetError());
  }
  return chunk;
}

// Linear resampling of 16-bit samples: a higher pitch plays faster and higher.
Mix_Chunk* SdlMixerBackend::resample(const Mix_Chunk& base, float pitch, std::vector<Uint8>& out) const {
  // The arithmetic below fits native 16-bit samples only. On null, chunkFor() falls back to the
  // chunk at normal pitch.
  if (deviceFormat_ != AUDIO_S16SYS || deviceChannels_ <= 0) return nullptr;
  const auto channels = static_cast<std::size_t>(deviceChannels_);
  const std::size_t frames = base.alen / (2 * channels);
  if (frames < 2) return nullptr;
  // 4000 bytes in stereo are 1000 frames; pitch 2 leaves 500 of them and pitch 0.5 makes 2000.
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
  std::vector<Sint16> in(frames * channels);
  std::memcpy(in.data(), base.abuf, in.size() * 2);
  std::vector<Sint16> res(std::max<std::size_t>(outFrames, 1) * channels);
  for (std::size_t f = 0; f < outFrames; ++f) {
    double pos = static_cast<double>(f) * pitch;
    // Keeps the right-hand neighbour inside the input. With 1000 frames at pitch 0.5, output frame
    // 1999 lies at 999.5, so i becomes 998 and the fraction is cut from 1.5 to 1, which gives the
    // last frame.
    auto i = std::min(static_cast<std::size_t>(pos), frames - 2);
    double frac = std::min(pos - static_cast<double>(i), 1.0);
    for (std::size_t c = 0; c < channels; ++c) {
      double a = in[i * channels + c], b = in[(i + 1) * channels + c];
      res[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * frac));
    }
  }
  out.resize(res.size() * 2);
  std::memcpy(out.data(), res.data(), out.size());
  // The mixer does not copy these samples, so `out` must live, unchanged, as long as the chunk.
  return mix_->quickLoadRaw(out.data(), static_cast<Uint32>(out.size()));
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  // Clips that are gone give their decoded data back.
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    if (it->second.clip.expired()) {
      release(it->second);
      it = decoded_.erase(it);
    } else {
      ++it;
    }
  }
  // Rounding limits the number of cached variants per clip: 1.254 becomes 125, and 1.004 becomes
  // 100 and uses the base chunk.
  int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 3.0f) * 100));
  Key baseKey{clip->id(), 100};
  auto base = decoded_.find(baseKey);
  if (base == decoded_.end()) {
    // A failed decode is stored as a null chunk, so a broken clip is decoded and logged once, not
    // at every play.
    base = decoded_.emplace(baseKey, Decoded{clip, decode(*clip), {}}).first;
  }
  if (hundredths == 100 || base->second.chunk == nullptr) return base->second.chunk;
  Key key{clip->id(), hundredths};
  auto it = decoded_.find(key);
  if (it == decoded_.end()) {
    Decoded d{clip, nullptr, {}};
    d.chunk = resample(*base->second.chunk, static_cast<float>(hundredths) / 100, d.samples);
    // Moving the vector keeps its buffer, so the chunk still points at valid samples.
    it = decoded_.emplace(key, std::move(d)).first;
  }
  return it->second.chunk != nullptr ? it->second.chunk : base->second.chunk;
}

// If voice 5 ended on channel 3 and voice 9 now plays there, owners_[3] is 9 and voice 5 gives -1.
// A late stop(5) therefore cannot halt voice 9.
int SdlMixerBackend::channelOf(Voice voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end() || owners_[static_cast<std::size_t>(it->second)] != voice) return -1;
  return it->second;
}

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64. A muted sound gets 0 and runs on.
int toMixVolume(const SoundSettings& s) {
  return s.muted ? 0 : static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

AudioBackend::Voice SdlMixerBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                          const SoundSettings& settings) {
  if (!clip) return 0;
  if (!open()) return silent_.play(clip, settings);
  // Forgets voices whose channel has been taken over, which keeps the map to one voice per channel
  // at most.
  std::erase_if(channels_, [this](const auto& v) { return channelOf(v.first) < 0; });
  Mix_Chunk* chunk = chunkFor(clip, settings.pitch);
  if (chunk == nullptr) return 0;
  // The first -1 picks a free channel, the loop count -1 repeats without end, and the last -1 sets
  // no time limit.
  int channel = mix_->playChannelTimed(-1, chunk, settings.loop ? -1 : 0, -1);
  if (channel < 0 || channel >= kChannels) {
    core::logWarning("Audio || no free channel for " + clip->name() + " || " + SDL_GetError());
    return 0;
  }
  // A channel keeps the volume of its previous sound, so it is set at each start.
  mix_->volume(channel, toMixVolume(settings));
  Voice voice = next_++;
  owners_[static_cast<std::size_t>(channel)] = voice;
  channels_[voice] = channel;
  return voice;
}

void SdlMixerBackend::stop(Voice voice) {
  if (state_ == State::Silent) return silent_.stop(voice);
  int channel = channelOf(voice);
  if (channel >= 0) mix_->haltChannel(channel);
  channels_.erase(voice);
}

void SdlMixerBackend::setPaused(Voice voice, bool paused) {
  if (state_ == State::Silent) return silent_.setPaused(voice, paused);
  int channel = channelOf(voice);
  if (channel < 0) return;
  paused ? mix_->pause(channel) : mix_->resume(channel);
}

void SdlMixerBackend::apply(Voice voice, const SoundSettings& settings) {
  // The silent backend makes no sound, so there is no volume to pass on to it.
  int channel = state_ == State::Open ? channelOf(voice) : -1;
  if (channel >= 0) mix_->volume(channel, toMixVolume(settings));
}

bool SdlMixerBackend::playing(Voice voice) const {
  if (state_ == State::Silent) return silent_.playing(voice);
  int channel = channelOf(voice);
  return channel >= 0 && (mix_->playing(channel) != 0 || mix_->paused(channel) != 0);
}

}  // namespace

// Taking the opener as a parameter lets a caller supply another function table.
std::unique_ptr<AudioBackend> makeSdlMixerBackend(MixerOpener open) { return std::make_unique<SdlMixerBackend>(open); }

std::unique_ptr<AudioBackend> makeSdlMixerBackend() { return makeSdlMixerBackend(&mixerLibrary); }

}  // namespace tolvi::audio
