#include "audio_device.h"

#include "sdl_mixer_library.h"

#include <algorithm>
#include <filesystem>

namespace tk {
namespace {

// General MIDI instruments for FluidSynth (Debian package timgm6mb-soundfont).
// Without it SDL_mixer keeps its own default soundfont search.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::weak_ptr<AudioDevice>& sharedDevice()
{
    static std::weak_ptr<AudioDevice> device;
    return device;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::acquire()
{
    std::shared_ptr<AudioDevice> device = sharedDevice().lock();
    if (!device) {
        device.reset(new AudioDevice());
        sharedDevice() = device;
    }
    return device;
}

AudioDevice::AudioDevice() : mixer_(SdlMixerLibrary::get())
{
    if (!mixer_)
        return;
    // SDL would turn SIGINT and SIGTERM into a quit event that nothing reads, and the program
    // would no longer end on them.
    mixer_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mixer_->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(kSoundFont, ignored))
        mixer_->SetSoundFonts(kSoundFont);
    mixer_->Init(MIX_INIT_MID);
    if (mixer_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 2048) != 0) {
        mixer_->Quit();
        mixer_->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channelTaken_.assign(static_cast<std::size_t>(mixer_->AllocateChannels(-1)), false);
    open_ = true;
}

AudioDevice::~AudioDevice()
{
    if (!open_)
        return;
    mixer_->HaltMusic();
    mixer_->HaltChannel(-1);
    mixer_->CloseAudio();
    mixer_->Quit();
    mixer_->QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::reserveChannel()
{
    auto free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    if (free == channelTaken_.end()) {
        channelTaken_.push_back(false);
        mixer_->AllocateChannels(static_cast<int>(channelTaken_.size()));
        free = channelTaken_.end() - 1;
    }
    *free = true;
    return static_cast<int>(free - channelTaken_.begin());
}

void AudioDevice::releaseChannel(int channel)
{
    mixer_->HaltChannel(channel);
    channelTaken_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace tk
