#pragma once
#include "audio_out.h"

#include <memory>
#include <string>

namespace tk {

class AudioDevice;

// Plays WAV files on a mixer channel of its own and MIDI files (through
// FluidSynth and a General MIDI soundfont) on SDL_mixer's music stream, one
// file at a time. SDL_mixer is loaded and the device opened on the first play;
// without either, or with a file it cannot read, it stays silent. Use from one
// thread.
class SdlAudio : public AudioOut {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& path) override;
    void stop() override;

private:
    struct Loaded;

    bool openDevice();

    std::shared_ptr<AudioDevice> device_;
    int channel_ = -1;
    std::unique_ptr<Loaded> loaded_;
};

}  // namespace tk
