/*
 * Plays generated WAV and MIDI files through tk::SdlAudio with SDL's disk driver, then reads the
 * written samples back. The checks cover sound starting, stopping, being replaced, being shared
 * between players and surviving bad files. Each fixture test gets its own folder and output file.
 * It polls that file while the device writes it in real time, so loudness and quiet are judged
 * over spans of samples rather than at one instant. Two further tests pick another driver and
 * check that playing is harmless and leaves the signal handlers alone.
 */
#include "toolkit/sound/sdl_audio.h"

#include "content/midi_file.h"
#include "content/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <signal.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> sineWav(double seconds)
{
    content::PcmSound sound;
    sound.sampleRate = 22050;
    // At 22050 samples a second, 0.5 s gives 11025 samples of a 440 Hz sine at amplitude 16000,
    // far above the 500 that loud() counts.
    const auto length = static_cast<int>(seconds * sound.sampleRate);
    for (int i = 0; i < length; ++i)
        sound.samples.push_back(
            static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 440 * i / sound.sampleRate)));
    return content::encodeWav(sound);
}

// One held note on an organ, which does not fade while the key is down.
std::vector<std::uint8_t> organMidi(double seconds)
{
    content::MidiSong song;
    song.programs = {16};
    // The note's length is counted in MIDI ticks as seconds times two quarter notes, so
    // organMidi(2) holds it for 4 × ticksPerQuarter ticks.
    song.notes.push_back({60, 110, 0, 0, static_cast<std::uint32_t>(seconds * 2 * song.ticksPerQuarter)});
    return content::encodeMidi(song);
}

// SDL's disk driver writes what would have been heard into a file, at the
// pace of a real device.
class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("sdl_audio_") + test->test_suite_name() + "_" + test->name() + "_" +
                           std::to_string(::getpid());
        // Parameterized tests carry '/' in their names, which would split the folder name into
        // nested paths; the process id keeps concurrent runs apart.
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = fs::path(::testing::TempDir()) / name;
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        output_ = folder_ / "heard.raw";
        // These must be set here, before each test constructs its SdlAudio, for SDL to pick them
        // up; they stay set for the rest of the process, so the later tests set their own driver.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    void TearDown() override { fs::remove_all(folder_); }

    std::string fixture(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        writeFile(folder_ / name, bytes);
        return (folder_ / name).string();
    }

    // Interleaved signed 16-bit samples, SDL_mixer's default output format.
    std::vector<std::int16_t> heard() const
    {
        std::ifstream file(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // An odd trailing byte, read while the device is mid-write, is dropped by the integer
        // division; memcpy copies the bytes into int16 storage rather than reading them through a
        // cast pointer.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    std::size_t heardSoFar() const { return heard().size(); }

    static bool loud(const std::vector<std::int16_t>& samples, std::size_t from)
    {
        int count = 0;
        // At least a hundred samples above 500 from `from` on, not necessarily in a row, count as
        // loud, so a few stray peaks do not.
        for (std::size_t i = from; i < samples.size(); ++i)
            if (std::abs(samples[i]) > 500 && ++count >= 100)
                return true;
        return false;
    }

    bool becomesLoud(std::size_t from = 0, std::chrono::milliseconds patience = 5s) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (loud(heard(), from))
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // Quiet over the given stretch of playing time, counted from now plus the
    // device's buffering.
    bool staysQuiet(std::chrono::milliseconds stretch) const
    {
        // The 200 ms wait lets samples buffered before the call reach the file before the quiet
        // stretch starts.
        std::this_thread::sleep_for(200ms);
        const std::size_t from = heardSoFar();
        std::this_thread::sleep_for(stretch);
        const std::vector<std::int16_t> samples = heard();
        // The size check demands that the device kept writing during the stretch, so a stalled
        // output cannot pass as silence.
        return samples.size() > from && !loud(samples, from);
    }

    fs::path folder_;
    fs::path output_;
};

TEST_F(DiskAudio, PlaysWav)
{
    tk::SdlAudio audio;
    audio.play(fixture("tone.wav", sineWav(0.5)));
    EXPECT_TRUE(becomesLoud());
}

TEST_F(DiskAudio, PlaysMidiThroughTheSoundfont)
{
    tk::SdlAudio audio;
    audio.play(fixture("organ.mid", organMidi(2)));
    EXPECT_TRUE(becomesLoud());
}

TEST_F(DiskAudio, StopSilencesMusicAndWav)
{
    tk::SdlAudio audio;
    audio.play(fixture("organ.mid", organMidi(20)));
    ASSERT_TRUE(becomesLoud());
    audio.stop();
    EXPECT_TRUE(staysQuiet(300ms));

    audio.play(fixture("tone.wav", sineWav(20)));
    // Counting from what is already written keeps the music's earlier loud samples from satisfying
    // the check for the WAV.
    ASSERT_TRUE(becomesLoud(heardSoFar()));
    audio.stop();
    EXPECT_TRUE(staysQuiet(300ms));
}

TEST_F(DiskAudio, NewFileReplacesTheOnePlaying)
{
    tk::SdlAudio audio;
    audio.play(fixture("organ.mid", organMidi(20)));
    ASSERT_TRUE(becomesLoud());
    audio.play(fixture("blip.wav", sineWav(0.05)));
    // The 0.05 s blip is over after 100 ms, so any loud output after that can only be the song
    // still playing.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(staysQuiet(300ms)) << "the song went on under the new sound";
}

TEST_F(DiskAudio, PlayersShareTheDeviceWithoutCuttingEachOther)
{
    tk::SdlAudio music;
    tk::SdlAudio voice;
    music.play(fixture("organ.mid", organMidi(20)));
    voice.play(fixture("tone.wav", sineWav(20)));
    ASSERT_TRUE(becomesLoud());
    {
        tk::SdlAudio clicks;
        clicks.play(fixture("blip.wav", sineWav(0.05)));
    }
    music.stop();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(becomesLoud(heardSoFar(), 1s)) << "one player's sound was cut by another player";
    voice.stop();
    EXPECT_TRUE(staysQuiet(300ms));
}

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool exists = true;

    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

class UnplayableFile : public DiskAudio, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFile, StaysSilentAndTheNextFilePlays)
{
    const BadFile& bad = GetParam();
    // missing.wav is never written, so play gets a path with no file behind it.
    const std::string path = bad.exists ? fixture(bad.name, bad.bytes) : (folder_ / bad.name).string();
    tk::SdlAudio audio;
    audio.play(path);
    EXPECT_TRUE(staysQuiet(200ms));
    audio.play(fixture("tone.wav", sineWav(0.5)));
    EXPECT_TRUE(becomesLoud(heardSoFar()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableFile,
    ::testing::Values(BadFile{"missing.wav", {}, false}, BadFile{"empty.mid", {}},
                      BadFile{"garbage.wav", std::vector<std::uint8_t>(4000, 0xA5)},
                      BadFile{"garbage.mid", std::vector<std::uint8_t>(4000, 0x5A)},
                      BadFile{"truncated.wav", cut(sineWav(0.5), 30)},
                      BadFile{"truncated.mid", cut(organMidi(2), 20)}),
    [](const auto& info) {
        std::string label = info.param.name;
        // gtest allows only letters, digits and underscores in parameter names, so "missing.wav"
        // becomes "missing_wav".
        std::replace(label.begin(), label.end(), '.', '_');
        return label;
    });

TEST(NoAudioDevice, PlayingAndStoppingAreHarmless)
{
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const fs::path wav = fs::path(::testing::TempDir()) / ("no_device_" + std::to_string(::getpid()) + ".wav");
    writeFile(wav, sineWav(0.1));
    {
        tk::SdlAudio audio;
        // With no driver to open, both plays and the stop must return without throwing or
        // crashing; the test asserts nothing beyond getting through the block.
        audio.play(wav.string());
        audio.play(wav.string());
        audio.stop();
    }
    fs::remove(wav);
}

// The program ends itself on SIGINT and SIGTERM; the sound library must not take them over.
TEST(SignalsWhilePlaying, StayWithTheProgram)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path wav = fs::path(::testing::TempDir()) / ("signals_" + std::to_string(::getpid()) + ".wav");
    writeFile(wav, sineWav(0.5));
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, SIG_DFL);
    {
        tk::SdlAudio audio;
        audio.play(wav.string());
        for (int signal : {SIGINT, SIGTERM}) {
            struct sigaction now {};
            // A null new action only reads the current disposition without changing it.
            sigaction(signal, nullptr, &now);
            EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << signal;
        }
    }
    fs::remove(wav);
}

}  // namespace
