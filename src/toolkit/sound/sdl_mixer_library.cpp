/*
 * Finds SDL_mixer at run time with dlopen and fills one process-wide SdlMixerLibrary with the SDL
 * and SDL_mixer functions the players call; get() tries the load on its first call only.
 */
#include "sdl_mixer_library.h"

#include <dlfcn.h>

namespace tk {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// SDL's own functions are found through SDL_mixer, which depends on it.
template <class F> bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

bool load(SdlMixerLibrary& m) {
    // RTLD_NOW resolves every symbol at open, so a library whose dependencies are incomplete fails
    // here instead of at the first play.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    // The && chain stops at the first name not found; get() then returns nullptr and never hands
    // out the partly filled table.
    return library && resolve(library, "SDL_SetHint", m.SetHint) &&
           resolve(library, "SDL_InitSubSystem", m.InitSubSystem) &&
           resolve(library, "SDL_QuitSubSystem", m.QuitSubSystem) &&
           resolve(library, "Mix_SetSoundFonts", m.SetSoundFonts) && resolve(library, "Mix_Init", m.Init) &&
           resolve(library, "Mix_Quit", m.Quit) && resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
           resolve(library, "Mix_CloseAudio", m.CloseAudio) &&
           resolve(library, "Mix_AllocateChannels", m.AllocateChannels) &&
           resolve(library, "Mix_HaltChannel", m.HaltChannel) && resolve(library, "Mix_HaltMusic", m.HaltMusic) &&
           resolve(library, "Mix_LoadWAV", m.LoadWAV) && resolve(library, "Mix_LoadMUS", m.LoadMUS) &&
           resolve(library, "Mix_PlayChannel", m.PlayChannel) && resolve(library, "Mix_PlayMusic", m.PlayMusic) &&
           resolve(library, "Mix_FreeChunk", m.FreeChunk) && resolve(library, "Mix_FreeMusic", m.FreeMusic);
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::get() {
    static SdlMixerLibrary mixer;
    // A failed load is not retried.
    static const bool loaded = load(mixer);
    return loaded ? &mixer : nullptr;
}

}  // namespace tk
