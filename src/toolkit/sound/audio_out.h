#pragma once
#include <string>

namespace tk {

// Where the media-player control sends what it is asked to play.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts playing a WAV or MIDI file, replacing whatever played before.
    // Never fails: without a device or with an unreadable file nothing is heard.
    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
};

// Plays nothing; for tests and machines without sound.
class SilentAudio : public AudioOut {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

}  // namespace tk
