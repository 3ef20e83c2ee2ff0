#include "sdl_audio.h"

#include "audio_device.h"
#include "sdl_mixer_library.h"

#include <array>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

namespace tk {
namespace {

// WAV goes to a channel (decoded whole, fine for short effects); anything else
// is left to the music decoders, which stream MIDI and reject what they
// cannot read.
bool isWave(const std::string& path)
{
    std::array<char, 12> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size()))
        return false;
    const std::string_view text(header.data(), header.size());
    return text.substr(0, 4) == "RIFF" && text.substr(8, 4) == "WAVE";
}

}  // namespace

struct SdlAudio::Loaded {
    explicit Loaded(const SdlMixerLibrary& library) : mixer(library) {}
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    const SdlMixerLibrary& mixer;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;

    ~Loaded()
    {
        if (chunk)
            mixer.FreeChunk(chunk);
        if (music)
            mixer.FreeMusic(music);
    }
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio()
{
    stop();
    if (channel_ >= 0)
        device_->releaseChannel(channel_);
}

bool SdlAudio::openDevice()
{
    if (!device_) {
        device_ = AudioDevice::acquire();
        if (device_->isOpen())
            channel_ = device_->reserveChannel();
    }
    return device_->isOpen();
}

void SdlAudio::play(const std::string& path)
{
    if (!openDevice())
        return;
    stop();
    const SdlMixerLibrary& mixer = device_->mixer();
    auto next = std::make_unique<Loaded>(mixer);
    if (isWave(path)) {
        next->chunk = mixer.LoadWAV(path.c_str());
        if (next->chunk)
            mixer.PlayChannel(channel_, next->chunk, 0);
    } else {
        next->music = mixer.LoadMUS(path.c_str());
        if (next->music)
            mixer.PlayMusic(next->music, 0);
    }
    loaded_ = std::move(next);
}

// Freeing a chunk or music stops it if it is still playing; music another
// player started since then is not this player's to stop.
void SdlAudio::stop()
{
    loaded_.reset();
}

}  // namespace tk
