#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

namespace tk {

// The SDL and SDL_mixer functions the players use, from the library loaded when the first
// player opens the device. Linked with the program, SDL_mixer would bring some forty
// libraries (decoders, sound servers, a synthesizer) into every start, sound or not.
struct SdlMixerLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&Mix_SetSoundFonts) SetSoundFonts;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;

    // Loads the library once and stays with it; nullptr when it or one of its functions is
    // missing, and then nothing is heard.
    static const SdlMixerLibrary* get();
};

}  // namespace tk
