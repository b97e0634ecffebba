#include "app/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/audio/ClipSynth.h"
#include "engine/Log.h"

namespace upmerge::audio {
namespace {

constexpr int kChannels = 16;
constexpr int kSampleRate = 44100;

// Appends the low `bytes` bytes of `value`, lowest first, as WAV stores its numbers: 44100 in 4
// bytes goes out as 44 AC 00 00 in hex.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A mono 16-bit WAV file in memory, which the mixer converts to its own output format.
std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out its own first 8 bytes: 36 header bytes remain, plus the samples, so
  // 100 samples (200 bytes) give 236.
  PutLe(out, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, static_cast<uint32_t>(rate), 4);
  PutLe(out, static_cast<uint32_t>(rate) * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                                // bytes per frame
  PutLe(out, 16, 2);                               // bits per sample
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  PutLe(out, dataBytes, 4);
  for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
  return out;
}

// While SDL looks for a sound device, ALSA's library writes its own complaints to stderr when
// there is none (eight lines at every start on a machine without sound): they go nowhere, and
// the game's log says once that it plays without sound. The library is found at run time, as SDL
// itself loads it, so that the game does not link it and runs where it is missing.
class QuietAlsa {
 public:
  QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (!library_) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&Silent);
  }
  ~QuietAlsa() {
    if (setHandler_) setHandler_(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Silent(const char*, int, const char*, int, const char*, ...) {}

  void* library_;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops before the chunks are freed, and they are freed while the mixer is still open;
  // the last two calls undo Open in reverse.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open(engine::Log& log) {
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Info(std::string("no audio device, playing without sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log.Info(std::string("no audio device, playing without sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&sampleRate_, &format, &channels);
  open_ = true;
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  const std::vector<uint8_t> wav = WavFile(SynthesizeClip(name, sampleRate_), sampleRate_);
  // The final 1 makes the mixer close the memory reader. The chunk has its own converted samples,
  // so `wav` may end with this call.
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  // A null chunk is kept too, so a clip that failed to load is not synthesised again at each play.
  clips_.emplace(name, chunk);
  return chunk;
}

void SdlAudio::PlayOneShot(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  // A channel keeps its last volume, so it is set for each play. The clamp matters below zero,
  // where Mix_Volume would only query; 0.5 becomes 64 of 128.
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace upmerge::audio
