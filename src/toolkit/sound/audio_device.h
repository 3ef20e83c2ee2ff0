#pragma once
#include <memory>
#include <vector>

namespace tk {

struct SdlMixerLibrary;

// The one SDL_mixer output of the process, shared by every SdlAudio alive.
// SDL_mixer keeps global state (one music stream, one device), so it is opened
// when the first player needs it and closed when the last player goes away.
class AudioDevice {
public:
    // Opens the device if no player holds it yet. A device that failed to open
    // stays closed for as long as it is held, so a machine without sound pays
    // for the attempt once.
    static std::shared_ptr<AudioDevice> acquire();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return open_; }
    // The library's functions; valid while the device is open.
    const SdlMixerLibrary& mixer() const { return *mixer_; }

    // A mixer channel that only the caller plays on, so one player's sound
    // never cuts another's.
    int reserveChannel();
    void releaseChannel(int channel);

private:
    AudioDevice();

    const SdlMixerLibrary* mixer_;
    bool open_ = false;
    std::vector<bool> channelTaken_;
};

}  // namespace tk
