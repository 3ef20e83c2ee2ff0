#pragma once
#include "midi_file.h"
#include "wav_file.h"

namespace content {

inline constexpr int kSongCount = 25;

PcmSound clickSound();
PcmSound refusalSound();
// A few seconds of melody over a bass line; each number sounds different.
MidiSong song(int number);

}  // namespace content
